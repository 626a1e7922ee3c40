#pragma once

#include <fmt/core.h>

#include <vector>

#include "engine/text/localization.h"

namespace engine {

struct Node;
class Reader;

/// A text that follows the locale. In data it is `$key`; anything else is a plain text, with `$$` for a first `$`.
/// As a bound field it may be left out, and is then empty.
class LocalizedString {
 public:
  LocalizedString() = default;

  /// An unknown key throws a DataError.
  static LocalizedString Key(std::string_view key);
  static LocalizedString Plain(std::string text);

  /// The same text with values for its {0}, {1}...: `levelText.With(3)`.
  template <class... Values>
  LocalizedString With(const Values&... values) const {
    return WithArguments({fmt::format("{}", values)...});
  }
  LocalizedString WithArguments(std::vector<std::string> values) const;

  /// In the selected locale.
  std::string Text() const;

  bool IsEmpty() const { return !entry && plain.empty(); }

  /// The same key with the same values, or the same plain text.
  bool operator==(const LocalizedString&) const = default;

  void ReadData(const Node& node, Reader& reader);

 private:
  const Localization::Entry* entry = nullptr;
  std::string plain;
  std::vector<std::string> arguments;
};

}  // namespace engine
