#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, as the compiler knows them, so that none has to be listed a second time.
namespace engine {
namespace detail {

/// The last identifier of a signature that ends in "= a::b::Name]"; empty when it ends in a number.
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
  return name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class T>
constexpr auto NameOfType() {
  return LastName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
  return LastName(__PRETTY_FUNCTION__);
}

}  // namespace detail

/// The name of a class without its namespace. The class may be incomplete.
template <class T>
inline constexpr std::string_view kTypeName = detail::NameOfType<std::remove_cv_t<T>>();

/// Enumerators have names when their values lie in kFirstEnumerator..kFirstEnumerator + kEnumerators - 1.
inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumerators = 48;

/// Indexed by value - kFirstEnumerator; empty where there is no enumerator.
template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{detail::NameOfValue<static_cast<E>(I + kFirstEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumerators>());

template <class E>
constexpr std::string_view EnumName(E value) {
  const size_t index = static_cast<size_t>(value) - kFirstEnumerator;
  return index < kEnumNames<E>.size() ? kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int i = 0; i < kEnumerators && !name.empty(); ++i) {
    if (kEnumNames<E>[i] == name) return static_cast<E>(i + kFirstEnumerator);
  }
  return std::nullopt;
}

}  // namespace engine
