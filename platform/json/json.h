#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value. Whole numbers are kept exactly, and an object's members keep their order. See records.h for the way
/// to and from the game's own types.
class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Object = std::vector<Member>;

  /// Text that nests deeper than this is refused, so that nothing from outside can exhaust the stack.
  static constexpr int kDeepest = 64;

  Json() = default;
  Json(bool flag) : value(flag) {}
  Json(int whole) : value(int64_t{whole}) {}
  Json(int64_t whole) : value(whole) {}
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array items) : value(std::move(items)) {}
  Json(Object members) : value(std::move(members)) {}

  /// Nothing unless the whole text is JSON.
  static std::optional<Json> Parse(std::string_view text);

  /// Always text that Parse accepts: broken UTF-8 is replaced, and a number that is not finite becomes null.
  std::string Text(bool pretty = false) const;

  bool IsNull() const { return value.index() == 0; }

  /// The value if it is a T (bool, int64_t, double, std::string, Array or Object), else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }

  /// An object's last member of that name; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;

  /// Replaces or appends a member. Whatever is not an object first becomes an empty one.
  void Set(std::string_view key, Json member);
  void Erase(std::string_view key);
  /// Replaces a member in its place, as Set does, and gives what it held, without a copy.
  Json Exchange(std::string_view key, Json member);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace platform
