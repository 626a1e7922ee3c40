#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class World;

/// Named by their codes, as data and EnumName have them.
enum class Locale { en, fa };

inline constexpr std::array kLocales = {Locale::en, Locale::fa};

/// The service that holds the selected locale and the string tables: every file below texts/, each a map of
/// `key: {en: ..., fa: ...}`. A key that is there twice, or a text missing in one locale, throws a DataError.
class Localization {
 public:
  using Entry = std::array<std::string, kLocales.size()>;

  explicit Localization(World& world);

  Locale Selected() const { return selected; }
  void Select(Locale locale);
  bool IsRightToLeft() const { return selected == Locale::fa; }

  /// Raised when another locale has been selected.
  Event<Locale> OnChanged;

  /// Null when there is no such key.
  const Entry* Find(std::string_view key) const;

  /// In the selected locale. An unknown key throws a DataError.
  const std::string& Text(std::string_view key) const { return Text(Require(key)); }
  const std::string& Text(const Entry& entry) const { return entry[static_cast<size_t>(selected)]; }
  const Entry& Require(std::string_view key) const;

  const std::map<std::string, Entry, std::less<>>& All() const { return entries; }

 private:
  std::map<std::string, Entry, std::less<>> entries;
  Locale selected = Locale::en;
};

/// Puts the arguments in the places of {0}, {1}... What names no argument stays as it is.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments);

}  // namespace engine
