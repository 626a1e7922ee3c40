#pragma once

#include <string_view>
#include <type_traits>

/// Lists the fields that data may set. The one list serves designer data, JSON records and the driver.
#define BIND_FIELDS(...)                                 \
  friend struct ::engine::Members;                       \
  template <class Visitor>                               \
  void VisitOwnFields([[maybe_unused]] Visitor& visit) { \
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)     \
  }

/// Lists the methods that data may call: from a button, a clip's event or an action list. Each takes at most one value.
#define BIND_METHODS(...)                                  \
  friend struct ::engine::Members;                         \
  template <class Visitor>                                 \
  void VisitOwnMethods(Visitor& visit) {                   \
    using Self = std::remove_reference_t<decltype(*this)>; \
    ENGINE_FOR_EACH(ENGINE_VISIT_METHOD, __VA_ARGS__)      \
  }

/// Names the base class whose bound fields and methods come before this class's own.
#define BIND_BASE(Base)            \
  friend struct ::engine::Members; \
  using BoundBase = Base;

#define ENGINE_VISIT_FIELD(field) visit(std::string_view(#field), this->field);
#define ENGINE_VISIT_METHOD(method) visit(std::string_view(#method), *this, &Self::method);

// Applies a macro to each of up to 64 arguments; every level of ENGINE_SCAN makes the preprocessor look again.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN(ENGINE_EACH(macro, __VA_ARGS__)))
#define ENGINE_EACH(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_PARENS ()
#define ENGINE_SCAN(...) ENGINE_SCAN2(ENGINE_SCAN2(ENGINE_SCAN2(ENGINE_SCAN2(__VA_ARGS__))))
#define ENGINE_SCAN2(...) ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(__VA_ARGS__))))
#define ENGINE_SCAN1(...) ENGINE_SCAN0(ENGINE_SCAN0(ENGINE_SCAN0(ENGINE_SCAN0(__VA_ARGS__))))
#define ENGINE_SCAN0(...) __VA_ARGS__

namespace engine {

/// The one door to what the BIND_ macros list, private or not.
struct Members {
  template <class T>
  static constexpr bool HasFields() {
    return requires { &T::template VisitOwnFields<Members>; };
  }

  template <class T, class Visitor>
  static void Fields(T& record, Visitor& visit) {
    if constexpr (HasFields<T>()) {
      using Lister = decltype(ClassOf(&T::template VisitOwnFields<Visitor>));
      if constexpr (HasBase<Lister>()) Fields<typename Lister::BoundBase>(record, visit);
      static_cast<Lister&>(record).VisitOwnFields(visit);
    }
  }

  template <class T, class Visitor>
  static void Methods(T& component, Visitor& visit) {
    if constexpr (requires { &T::template VisitOwnMethods<Visitor>; }) {
      using Lister = decltype(ClassOf(&T::template VisitOwnMethods<Visitor>));
      if constexpr (HasBase<Lister>()) Methods<typename Lister::BoundBase>(component, visit);
      static_cast<Lister&>(component).VisitOwnMethods(visit);
    }
  }

  /// Lets HasFields ask without a real visitor.
  template <class Field>
  void operator()(std::string_view, Field&) const {}

 private:
  template <class T>
  static constexpr bool HasBase() {
    return requires { typename T::BoundBase; };
  }

  template <class Class, class Member>
  static Class ClassOf(Member Class::*);
};

/// A class that lists its fields with BIND_FIELDS.
template <class T>
concept Record = Members::HasFields<std::remove_const_t<T>>();

/// Calls `visit(name, field)` for every bound field, the base class's first. A const record gives const fields.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  if constexpr (std::is_const_v<T>) {
    auto read = [&](std::string_view name, const auto& field) { visit(name, field); };
    Members::Fields(const_cast<std::remove_const_t<T>&>(record), read);
  } else {
    Members::Fields(record, visit);
  }
}

/// Calls `visit(name, object, method pointer)` for every bound method.
template <class T, class Visitor>
void ForEachMethod(T& component, Visitor&& visit) {
  Members::Methods(component, visit);
}

}  // namespace engine
