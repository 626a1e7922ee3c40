#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// Where a value lies inside what is read, in the form "mapData.0.playerXp": a record's field by its name, a list's
/// entry by its position. A map's member is named by its position among the members after '#' ("owned.#1"), never by
/// its key, which is stored text and may be a secret. Made only when a place is told.
class Place {
 public:
  Place() = default;  ///< The whole value.
  Place(const Place& outer, std::string_view field) : outer(&outer), field(field), kind(Kind::Field) {}
  Place(const Place& outer, size_t index, bool isMember)
      : outer(&outer), index(index), kind(isMember ? Kind::Member : Kind::Item) {}

  bool IsWhole() const { return kind == Kind::Whole; }

  std::string Text() const {
    if (IsWhole()) return {};
    std::string text = outer->Text();
    if (!text.empty()) text += '.';
    if (kind == Kind::Field) return text.append(field);
    if (kind == Kind::Member) text += '#';
    return text.append(std::to_string(index));
  }

 private:
  enum class Kind : uint8_t { Whole, Field, Item, Member };

  const Place* outer = nullptr;
  std::string_view field;
  size_t index = 0;
  Kind kind = Kind::Whole;
};

}  // namespace detail

/// What a lenient read took at a place in place of what stood there.
enum class Taken : uint8_t {
  Default,  ///< The value as the fallback has it: what stood there is nothing of its kind.
  Nearest,  ///< The nearest value that the field holds: a number of another kind, or an id written as a number.
  Dropped,  ///< Nothing: an entry of a list or map that is nothing of its kind.
};

struct Mend {
  std::string place;  ///< "" for the whole value.
  Taken taken = Taken::Default;

  bool operator==(const Mend&) const = default;
};

/// The places that a lenient read did not take as they stood, in the order read. Only the first `mostNamed` are kept
/// by name, so that a value of a million bad entries costs no more than a count.
class Mends {
 public:
  explicit Mends(size_t mostNamed = std::numeric_limits<size_t>::max()) : mostNamed(mostNamed) {}

  void Add(const detail::Place& place, Taken taken) {
    if (place.IsWhole() && taken == Taken::Default) nothingRead = true;
    ++count;
    if (named.size() < mostNamed) named.push_back({place.Text(), taken});
  }
  /// For what a game's own check of ranges changes after the read.
  void Add(std::string place, Taken taken) {
    Add([&place] { return std::move(place); }, taken);
  }
  /// The same where the place costs something to write: `place` () is called only if it is named.
  template <std::invocable Text>
  void Add(Text&& place, Taken taken) {
    ++count;
    if (named.size() < mostNamed) named.push_back({std::string(place()), taken});
  }

  /// Takes back what was told since there were `earlier` mends.
  void Forget(size_t earlier) {
    count = earlier;
    if (named.size() > earlier) named.resize(earlier);
  }

  bool Empty() const { return count == 0; }
  size_t Count() const { return count; }
  const std::vector<Mend>& Named() const { return named; }
  /// Nothing of the value could be read: it is the fallback whole. The whole value taken as the nearest that it holds,
  /// as a number out of range, is a mend at the whole place too, but not this.
  bool NothingRead() const { return nothingRead; }

 private:
  size_t mostNamed;
  size_t count = 0;
  std::vector<Mend> named;
  bool nothingRead = false;
};

namespace detail {

/// How a walk meets a value that is not what its field holds. A strict one gives up on the first; a lenient one
/// takes the nearest or the fallback there, tells `mends`, and goes on.
struct Reading {
  Mends* mends = nullptr;  ///< Lenient when set.

  bool IsLenient() const { return mends != nullptr; }
};

template <class T>
bool Walk(const Json& json, T& value, const Place& place, const Reading& reading);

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

/// A number of another kind (out of range, a fraction, or written as text) is taken, leniently, as the nearest that
/// the field holds, a fraction losing what lies after the point, so that no amount grows. So a number too large for
/// its field reads as the largest that a sound game could have saved there, which the game must take in any case.
template <class T>
bool WalkNumber(const Json& json, T& value, const Place& place, const Reading& reading) {
  if (ReadNumber(json, value)) return true;
  // An enumeration's number outside its members is no member of it, and the nearest means nothing.
  if constexpr (std::is_enum_v<T>) {
    return false;
  } else {
    if (!reading.IsLenient()) return false;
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
    reading.mends->Add(place, Taken::Nearest);
    return true;
  }
}

/// A field whose member is missing or null keeps its value. An object none of whose members is of its field's kind
/// is nothing of the record's kind, as a text would be: a lenient walk tells its place once, not each member's.
template <class T>
bool WalkRecord(const Json& json, T& record, const Place& place, const Reading& reading) {
  if (!json.As<Json::Object>()) return false;
  const size_t mendsBefore = reading.IsLenient() ? reading.mends->Count() : 0;
  int present = 0;
  int unfit = 0;
  bool whole = true;
  engine::ForEachField(record, [&](std::string_view name, auto& field) {
    const Json* member = json.Find(name);
    if (!whole || !member || member->IsNull()) return;
    ++present;
    const Place inner(place, name);
    if (Walk(*member, field, inner, reading)) return;
    if (!reading.IsLenient()) {
      whole = false;
    } else {
      ++unfit;
      reading.mends->Add(inner, Taken::Default);
    }
  });
  if (!whole) return false;
  if (present > 0 && unfit == present) {
    // What was told of it was each of its members' being unfit, which its place tells at once.
    reading.mends->Forget(mendsBefore);
    return false;
  }
  return true;
}

template <class T>
bool WalkList(const Json& json, T& list, const Place& place, const Reading& reading) {
  const auto* items = json.As<Json::Array>();
  if (!items) return false;
  T walked;
  for (size_t i = 0; i < items->size(); ++i) {
    const Place inner(place, i, false);
    typename T::value_type element{};
    if (Walk((*items)[i], element, inner, reading)) {
      walked.push_back(std::move(element));
    } else if (reading.IsLenient()) {
      reading.mends->Add(inner, Taken::Dropped);
    } else {
      return false;
    }
  }
  list = std::move(walked);
  return true;
}

/// Of members with the same key, the last counts, as it does for a record's field (Json::Find) and in the text that
/// Json writes; the others are not read at all.
template <class T>
bool WalkMap(const Json& json, T& map, const Place& place, const Reading& reading) {
  const auto* members = json.As<Json::Object>();
  if (!members) return false;
  using Key = typename T::key_type;
  std::vector<std::optional<Key>> keys(members->size());
  std::map<Key, size_t> last;
  for (size_t i = 0; i < members->size(); ++i) {
    Key key{};
    if (ReadKey((*members)[i].first, key)) last[keys[i].emplace(key)] = i;
  }
  T walked;
  for (size_t i = 0; i < members->size(); ++i) {
    const Place inner(place, i, true);
    if (keys[i] && last[*keys[i]] != i) continue;
    typename T::mapped_type element{};
    if (keys[i] && Walk((*members)[i].second, element, inner, reading)) {
      walked.insert_or_assign(*keys[i], std::move(element));
    } else if (reading.IsLenient()) {
      reading.mends->Add(inner, Taken::Dropped);
    } else {
      return false;
    }
  }
  map = std::move(walked);
  return true;
}

/// Reads `json` into `value`. It answers false, leaving `value` as it was unless the walk is strict, when `json` is
/// nothing of T's kind; a strict walk answers false for any value inside that is not what its field holds.
template <class T>
bool Walk(const Json& json, T& value, const Place& place, const Reading& reading) {
  if (json.IsNull()) return true;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (const auto* text = json.As<std::string>()) {
      value = *text;
      return true;
    }
    // An id that was written as a number is the same id.
    const auto* whole = json.As<int64_t>();
    if (!whole || !reading.IsLenient()) return false;
    value = std::to_string(*whole);
    reading.mends->Add(place, Taken::Nearest);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (json.As<bool>()) value = *json.As<bool>();
    return json.As<bool>() != nullptr;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return WalkNumber(json, value, place, reading);
  } else if constexpr (engine::Record<T>) {
    return WalkRecord(json, value, place, reading);
  } else if constexpr (JsonOptional<T>) {
    typename T::value_type inner = value ? *value : typename T::value_type{};
    if (!Walk(json, inner, place, reading)) return false;
    value = std::move(inner);
    return true;
  } else if constexpr (JsonShared<T>) {
    typename T::element_type inner = value ? *value : typename T::element_type{};
    if (!Walk(json, inner, place, reading)) return false;
    value = std::make_shared<typename T::element_type>(std::move(inner));
    return true;
  } else if constexpr (JsonMap<T>) {
    return WalkMap(json, value, place, reading);
  } else {
    return WalkList(json, value, place, reading);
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

/// Keys meet fields by exact name, and of two members with the same name the last counts. An unknown key is ignored,
/// and a field whose key is missing or null keeps its initial value. A value of another type, or a number that its
/// field cannot hold, makes the whole result nothing.
template <class T>
std::optional<T> FromJson(const Json& json) {
  std::optional<T> value(std::in_place);
  if (json.IsNull() || !detail::Walk(json, *value, detail::Place(), detail::Reading{})) value.reset();
  return value;
}

/// What FromJson refuses, read as far as it goes, for a save that an older or newer game, a hand or a fault of ours
/// wrote, by the same walk: a member that is not of its field's type leaves the field as `fallback` has it, a list or
/// map loses only the entries that are nothing of their kind, and a number of another kind (out of range, a fraction,
/// or written as text) is taken as the nearest that its field holds. JSON that is nothing of T's kind gives `fallback`
/// whole, and so does an object none of whose members is of its field's kind. `mends` is told each place that was not
/// taken as it stood, and what was taken there.
template <class T>
T MendFromJson(const Json& json, T fallback, Mends& mends) {
  T value = fallback;
  if (detail::Walk(json, value, detail::Place(), detail::Reading{&mends})) return value;
  mends.Add(detail::Place(), Taken::Default);
  return fallback;
}

/// The same from text; nothing when it is not JSON.
template <class T>
std::optional<T> ParseJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  return json ? FromJson<T>(*json) : std::nullopt;
}

}  // namespace platform
