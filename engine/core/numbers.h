#pragma once

#include <concepts>
#include <limits>
#include <utility>

// Counts saturate: a number that does not fit becomes the nearest one that does.
namespace engine {

/// Converts to a whole number, toward zero. What is not a number becomes 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
  constexpr To kLeast = std::numeric_limits<To>::min(), kMost = std::numeric_limits<To>::max();
  if constexpr (std::floating_point<From>) {
    if (value != value) return 0;
    return value <= static_cast<From>(kLeast)  ? kLeast
           : value >= static_cast<From>(kMost) ? kMost
                                               : static_cast<To>(value);
  } else {
    return std::cmp_less(value, kLeast) ? kLeast : std::cmp_greater(value, kMost) ? kMost : static_cast<To>(value);
  }
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  T difference;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// `part` over `whole`, and 0 when there is no whole.
constexpr float Share(double part, double whole) { return whole == 0 ? 0 : static_cast<float>(part / whole); }

}  // namespace engine
