#pragma once

#include <unordered_map>

#include "framework/vocabulary.h"

namespace pelmora {

/// Where the services of a scene find each other: one instance for each exact type, never found under a base class.
/// The scene's ServiceRegister components fill it. The types may be incomplete.
class ServiceLocator {
 public:
  static ServiceLocator& Current();

  /// Makes the registry unless there is one.
  static void Initialize();

  /// Drops every registration.
  static void Refresh();

  /// Logs an error and throws when no T is registered.
  template <class T>
  Ref<T> Get() const {
    Ref<T> service;
    if (!Get(service)) FailNotRegistered(engine::kTypeName<T>);
    return service;
  }

  /// The quiet form: false, and an empty `service`, when no T is registered.
  template <class T>
  bool Get(Ref<T>& service) const {
    const auto entry = services.find(&kKey<T>);
    const bool found = entry != services.end();
    service = found ? Ref<T>(static_cast<T*>(entry->second.target), entry->second.life) : nullptr;
    return found;
  }

  /// Replaces an earlier T.
  template <class T>
  void Register(std::type_identity_t<Ref<T>> service) {
    services[&kKey<T>] = {service.Get(), service.Life()};
  }

  template <class T>
  void Unregister() {
    if (services.erase(&kKey<T>) == 0) ReportNothingToUnregister(engine::kTypeName<T>);
  }

 private:
  struct Entry {
    void* target;
    engine::Lifetime life;
  };

  /// Its address stands for the type.
  template <class T>
  static constexpr char kKey = 0;

  [[noreturn]] static void FailNotRegistered(std::string_view type);
  static void ReportNothingToUnregister(std::string_view type);

  std::unordered_map<const void*, Entry> services;
};

/// The scene's T: `Locate<Player>()->ForceTask(true)`.
template <class T>
Ref<T> Locate() {
  return ServiceLocator::Current().Get<T>();
}

/// Quietly empty when the scene has no T, or no register at all.
template <class T>
Ref<T> TryLocate() {
  ServiceLocator::Initialize();
  Ref<T> service;
  ServiceLocator::Current().Get(service);
  return service;
}

}  // namespace pelmora
