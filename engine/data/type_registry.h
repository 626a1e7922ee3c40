/*
 * Lets data create components, read them, look at their fields and bind their methods by name.
 * Describe turns each class into a TypeInfo, a row of plain function pointers, so that callers
 * need only a Component and a name. Behind those pointers, FindField and BindMethod walk the
 * members that the class lists and compare names at run time. Bind then wraps the chosen method in
 * a callback whose argument is either fixed by the data or converted from the action's value.
 */
#pragma once

#include <map>
#include <typeinfo>

#include "engine/core/numbers.h"
#include "engine/data/actions.h"
#include "engine/data/field_view.h"
#include "engine/data/reader.h"
#include "engine/scene/component.h"

namespace engine {

/// What the data can do with one class of component.
struct TypeInfo {
  std::string_view name;
  const std::type_info* identity;

  /// The component as this type, or null when it is not one.
  void* (*cast)(Component&);

  /// Null for a base class or an interface that can only be referred to.
  std::unique_ptr<Component> (*create)() = nullptr;
  // Null exactly when `create` is, so test one of them before reading a component from data.
  void (*read)(Component&, const Node&, Reader&) = nullptr;

  std::optional<FieldView> (*findField)(Component&, std::string_view name);
  Callback<const ActionValue&> (*bindMethod)(Component&, std::string_view name, const Node& argument, Reader&);

  /// The object's first component of this type, or null.
  Component* FindOn(const Object& object) const;
};

/// The service that knows every class of component by name. Each folder's types.cpp adds its own.
class TypeRegistry {
 public:
  /// Components, and the base classes and interfaces that bound fields refer to.
  template <class... Types>
  void Add() {
    (Add(Describe<Types>()), ...);
  }

  // Null for an unknown name. The pointer stays good while further types are added, since map
  // entries do not move.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const Component& component) const;
  std::vector<std::string_view> Names() const;

 private:
  void Add(const TypeInfo& type);

  template <class T>
  static TypeInfo Describe() {
    // The dynamic_cast also reaches an interface that does not itself derive from Component, as
    // long as the object's full class has both.
    TypeInfo type{kTypeName<T>, &typeid(T), [](Component& component) -> void* { return dynamic_cast<T*>(&component); }};
    type.findField = FindField<T>;
    type.bindMethod = BindMethod<T>;
    // An abstract class is not default constructible, so base classes and interfaces keep a null
    // `create` and `read`.
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T); };
      type.read = [](Component& component, const Node& node, Reader& reader) {
        if constexpr (requires(T & own) { own.ReadData(node, reader); }) {
          static_cast<T&>(component).ReadData(node, reader);
        } else {
          reader.ReadFields(node, static_cast<T&>(component), {"enabled", "wakeOrder"});
        }
      };
    }
    return type;
  }

  // Empty when no field has the name. A component that is not a T makes the dynamic_cast throw.
  template <class T>
  static std::optional<FieldView> FindField(Component& component, std::string_view wanted) {
    std::optional<FieldView> found;
    ForEachField(dynamic_cast<T&>(component), [&](std::string_view name, auto& field) {
      if (name == wanted) found = View(field);
    });
    return found;
  }

  // The order of the cases matters: an enum gives its name, a type FieldView can point to gives a
  // pointer to the live field, and references give the objects they lead to.
  template <class Field>
  static FieldView View(Field& field) {
    if constexpr (std::is_enum_v<Field>) {
      return EnumName(field);
    } else if constexpr (requires { FieldView(std::in_place_type<Field*>, &field); }) {
      return FieldView(std::in_place_type<Field*>, &field);
    } else if constexpr (requires { typename Field::Target; }) {
      // The single entry is null when the target is gone, so the list is never empty here.
      return std::vector<Object*>{ObjectOf(field.Life())};
    } else if constexpr (requires { field.begin()->Life(); }) {
      std::vector<Object*> objects;
      for (const auto& reference : field) objects.push_back(ObjectOf(reference.Life()));
      return objects;
    } else {
      // The field exists but has no view. That differs from the empty optional of FindField, which
      // means no such field.
      return {};
    }
  }

  template <class T>
  static Callback<const ActionValue&> BindMethod(Component& component, std::string_view wanted, const Node& argument,
                                                 Reader& reader) {
    Callback<const ActionValue&> bound;
    std::vector<std::string_view> known;
    // The visitor is compiled for every listed method, not just the wanted one, so each parameter
    // type must suit both Read and Convert. The names are gathered for the suggestion in the
    // error.
    ForEachMethod(dynamic_cast<T&>(component), [&](std::string_view name, auto& self, auto method) {
      known.push_back(name);
      if (name == wanted) bound = Bind(component, &self, method, argument, reader);
    });
    if (!bound) FailUnknownMethod(kTypeName<T>, wanted, known, argument, reader);
    return bound;
  }

  // A method without parameters refuses an argument. Otherwise an argument in the data is read
  // once, here, and passed at every call; without one, each call converts the value that the
  // action brings. A string_view parameter is kept as a std::string, so that the callback owns its
  // text.
  template <class Self, class Method>
  static Callback<const ActionValue&> Bind(Component& owner, Self* self, Method method, const Node& argument,
                                           Reader& reader) {
    if constexpr (std::is_invocable_v<Method, Self*>) {
      if (!argument.IsNull()) reader.Fail(argument, "the method takes no value; remove the brackets");
      return {&owner, [=] { (self->*method)(); }};
    } else {
      using Value = std::remove_cvref_t<decltype(ParameterOf(method))>;
      using Kept = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;
      if (!argument.IsNull()) return {&owner, [=, value = reader.Read<Kept>(argument)] { (self->*method)(value); }};
      return {&owner, [=](const ActionValue& value) { (self->*method)(Convert<Value>(value)); }};
    }
  }

  template <class Value>
  static Value Convert(const ActionValue& value) {
    if constexpr (std::is_same_v<Value, bool> || std::is_floating_point_v<Value>) {
      // For a bool, any number but 0 is true, so 0.5 gives true.
      return static_cast<Value>(value.number);
    } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
      // Casting a float beyond int's range is undefined in C++, so the number passes through
      // Saturate first.
      return static_cast<Value>(Saturate<int>(value.number));
    } else {
      return Value(value.text);
    }
  }

  // Declared only for decltype and never called, hence no body. A method with two parameters fits
  // neither overload and does not compile.
  template <class Result, class Class, class Parameter>
  static Parameter ParameterOf(Result (Class::*)(Parameter));
  template <class Result, class Class, class Parameter>
  static Parameter ParameterOf(Result (Class::*)(Parameter) const);

  /// The object that is, or that holds, what has this life; null when it is gone. It searches the scene.
  static Object* ObjectOf(Lifetime life);

  [[noreturn]] static void FailUnknownMethod(std::string_view type, std::string_view method,
                                             const std::vector<std::string_view>& known, const Node& place,
                                             Reader& reader);

  // The keys only view their names, so that text must outlive the registry.
  std::map<std::string_view, TypeInfo> types;
};

}  // namespace engine
