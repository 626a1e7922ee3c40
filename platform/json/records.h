#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/fields.h"
#include "platform/json/json.h"

// The way between JSON and the game's values: flags, numbers, enumerations (as their numbers), texts, lists, maps,
// optionals, shared pointers, and records that list their fields with BIND_FIELDS.
namespace platform {
namespace detail {

template <class T>
concept JsonMap = requires {
  typename T::mapped_type;
};
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonShared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

template <class T>
bool ReadWhole(int64_t whole, T& value) {
  if constexpr (std::is_enum_v<T>) {
    if (!std::in_range<std::underlying_type_t<T>>(whole)) return false;
  } else {
    if (!std::in_range<T>(whole)) return false;
  }
  value = static_cast<T>(whole);
  return true;
}

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    return std::to_string(static_cast<int64_t>(key));
  }
}

template <class Key>
bool ReadKey(const std::string& text, Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    key = text;
    return true;
  } else {
    int64_t whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    return error == std::errc() && end == text.data() + text.size() && ReadWhole(whole, key);
  }
}

template <class T>
bool Read(const Json& json, T& value);

template <class T>
bool ReadNumber(const Json& json, T& value) {
  const auto* whole = json.As<int64_t>();
  if constexpr (std::is_floating_point_v<T>) {
    if (!whole && !json.As<double>()) return false;
    const double number = whole ? static_cast<double>(*whole) : *json.As<double>();
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(number);
    return true;
  } else {
    return whole && ReadWhole(*whole, value);
  }
}

template <class T>
bool ReadRecord(const Json& json, T& record) {
  bool fits = json.As<Json::Object>() != nullptr;
  engine::ForEachField(record, [&](std::string_view name, auto& field) {
    if (const Json* member = json.Find(name)) fits = fits && Read(*member, field);
  });
  return fits;
}

template <class T>
bool ReadMap(const Json& json, T& map) {
  if (!json.As<Json::Object>()) return false;
  map.clear();
  for (const auto& [text, member] : *json.As<Json::Object>()) {
    typename T::key_type key{};
    if (!ReadKey(text, key) || !Read(member, map[key])) return false;
  }
  return true;
}

template <class T>
bool ReadList(const Json& json, T& list) {
  if (!json.As<Json::Array>()) return false;
  list.clear();
  for (const Json& item : *json.As<Json::Array>()) {
    typename T::value_type element{};
    if (!Read(item, element)) return false;
    list.push_back(std::move(element));
  }
  return true;
}

template <class T>
bool Read(const Json& json, T& value) {
  if (json.IsNull()) return true;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    if (json.As<T>()) value = *json.As<T>();
    return json.As<T>() != nullptr;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return ReadNumber(json, value);
  } else if constexpr (engine::Record<T>) {
    return ReadRecord(json, value);
  } else if constexpr (JsonOptional<T>) {
    return Read(json, value.emplace());
  } else if constexpr (JsonShared<T>) {
    value = std::make_shared<typename T::element_type>();
    return Read(json, *value);
  } else if constexpr (JsonMap<T>) {
    return ReadMap(json, value);
  } else {
    return ReadList(json, value);
  }
}

// What a save holds where the game keeps a value of its own, read as far as it goes: see MendFromJson.
template <class T>
bool Take(const Json& json, T& value, const std::string& place, std::vector<std::string>& mends);

inline std::string Place(const std::string& outer, std::string_view inner) {
  return outer.empty() ? std::string(inner) : outer + "." + std::string(inner);
}

/// A number written as a fraction or as text, if it is one.
inline std::optional<double> NumberOfAnotherKind(const Json& json) {
  if (const auto* number = json.As<double>()) return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
  const auto* text = json.As<std::string>();
  if (!text || text->empty()) return std::nullopt;
  double number = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// A number of another kind (out of range, a fraction, or written as text) is taken as the nearest that the field
/// holds, a fraction losing what lies after the point, so that no amount grows. So a number too large for its field
/// reads as the largest that a sound game could have saved there, which the game must take in any case.
template <class T>
bool TakeNumber(const Json& json, T& value, const std::string& place, std::vector<std::string>& mends) {
  if (ReadNumber(json, value)) return true;
  // An enumeration's number outside its members is no member of it, and the nearest means nothing.
  if constexpr (std::is_enum_v<T>) {
    return false;
  } else {
    using Limits = std::numeric_limits<T>;
    const auto* whole = json.As<int64_t>();
    const std::optional<double> number = whole ? std::optional(static_cast<double>(*whole)) : NumberOfAnotherKind(json);
    if (!number) return false;
    if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(std::clamp<double>(*number, Limits::lowest(), Limits::max()));
    } else {
      // A whole number, in JSON or in text, is compared exactly; a double would round one of 64 bits.
      int64_t exact = 0;
      const auto* text = json.As<std::string>();
      if (whole) {
        exact = *whole;
      } else if (!text || !ReadKey(*text, exact)) {
        const double truncated = std::trunc(*number);
        exact = truncated <= -0x1p63  ? std::numeric_limits<int64_t>::min()
                : truncated >= 0x1p63 ? std::numeric_limits<int64_t>::max()
                                      : static_cast<int64_t>(truncated);
      }
      value = std::cmp_less(exact, Limits::min())      ? Limits::min()
              : std::cmp_greater(exact, Limits::max()) ? Limits::max()
                                                       : static_cast<T>(exact);
    }
    mends.push_back(place);
    return true;
  }
}

template <class T>
bool TakeRecord(const Json& json, T& record, const std::string& place, std::vector<std::string>& mends) {
  if (!json.As<Json::Object>()) return false;
  engine::ForEachField(record, [&](std::string_view name, auto& field) {
    const Json* member = json.Find(name);
    if (!member) return;
    const std::string inner = Place(place, name);
    if (!Take(*member, field, inner, mends)) mends.push_back(inner);
  });
  return true;
}

template <class T>
bool TakeMap(const Json& json, T& map, const std::string& place, std::vector<std::string>& mends) {
  if (!json.As<Json::Object>()) return false;
  map.clear();
  for (const auto& [text, member] : *json.As<Json::Object>()) {
    const std::string inner = Place(place, text);
    typename T::key_type key{};
    typename T::mapped_type element{};
    if (ReadKey(text, key) && Take(member, element, inner, mends)) {
      map[key] = std::move(element);
    } else {
      mends.push_back(inner);
    }
  }
  return true;
}

template <class T>
bool TakeList(const Json& json, T& list, const std::string& place, std::vector<std::string>& mends) {
  if (!json.As<Json::Array>()) return false;
  list.clear();
  for (const Json& item : *json.As<Json::Array>()) {
    const std::string inner = Place(place, std::to_string(list.size()));
    typename T::value_type element{};
    if (Take(item, element, inner, mends)) {
      list.push_back(std::move(element));
    } else {
      mends.push_back(inner);  // Dropped: it is nothing of the kind.
    }
  }
  return true;
}

template <class T>
bool Take(const Json& json, T& value, const std::string& place, std::vector<std::string>& mends) {
  if (json.IsNull()) return true;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    // An id that was written as a number is the same id.
    if (const auto* whole = json.As<int64_t>()) {
      value = std::to_string(*whole);
      mends.push_back(place);
      return true;
    }
    return Read(json, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Read(json, value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return TakeNumber(json, value, place, mends);
  } else if constexpr (engine::Record<T>) {
    return TakeRecord(json, value, place, mends);
  } else if constexpr (JsonOptional<T>) {
    return Take(json, value.emplace(), place, mends);
  } else if constexpr (JsonShared<T>) {
    value = std::make_shared<typename T::element_type>();
    return Take(json, *value, place, mends);
  } else if constexpr (JsonMap<T>) {
    return TakeMap(json, value, place, mends);
  } else {
    return TakeList(json, value, place, mends);
  }
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (engine::Record<T>) {
    Json::Object members;
    engine::ForEachField(value, [&](std::string_view name, auto& field) { members.emplace_back(name, ToJson(field)); });
    return members;
  } else if constexpr (detail::JsonOptional<T> || detail::JsonShared<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::JsonMap<T>) {
    Json::Object members;
    for (const auto& [key, member] : value) members.emplace_back(detail::KeyText(key), ToJson(member));
    return members;
  } else {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return items;
  }
}

/// Keys meet fields by exact name. An unknown key is ignored, and a field whose key is missing or null keeps its
/// initial value. A value of another type, or a number that its field cannot hold, makes the whole result nothing.
template <class T>
std::optional<T> FromJson(const Json& json) {
  std::optional<T> value(std::in_place);
  if (json.IsNull() || !detail::Read(json, *value)) value.reset();
  return value;
}

/// What FromJson refuses, read as far as it goes, for a save that an older or newer game, a hand or a fault of ours
/// wrote: a member that is not of its field's type leaves the field as `fallback` has it, a list or map loses only
/// the entries that are nothing of their kind, and a number of another kind (out of range, a fraction, or written as
/// text) is taken as the nearest that its field holds. JSON that is nothing of T's kind gives `fallback` whole.
/// `mends` gets the place of each value that was not taken as it stood ("mapData.0.playerXp"; "" for the whole).
template <class T>
T MendFromJson(const Json& json, T fallback, std::vector<std::string>& mends) {
  T value = fallback;
  if (!detail::Take(json, value, "", mends)) {
    mends.push_back("");
    return fallback;
  }
  return value;
}

/// The same from text; nothing when it is not JSON.
template <class T>
std::optional<T> ParseJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  return json ? FromJson<T>(*json) : std::nullopt;
}

}  // namespace platform
