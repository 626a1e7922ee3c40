#pragma once

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine {

/// Something was asked at a time when it cannot be done.
class InvalidOperation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Designer data is wrong. The text names the file, the line and the mend.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowEmptyReference(std::string_view type);
[[noreturn]] void ThrowBadIndex(long long index, size_t size);

/// An element by an index of any integer type; one out of range throws.
template <class List, class Index>
decltype(auto) At(List& list, Index index) {
  if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(list))) ThrowBadIndex(index, std::size(list));
  return list[static_cast<size_t>(index)];
}

/// A list's length as the game counts.
template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace engine
