/*
 * Holds either a pointer to a table entry or a plain text, with optional arguments. The wording is
 * looked up at each call of Text, so it follows the selected locale.
 */
#include "engine/text/localized_string.h"

#include "engine/data/reader.h"
#include "engine/scene/world.h"

namespace engine {

LocalizedString LocalizedString::Key(std::string_view key) {
  LocalizedString string;
  // The pointer is good for as long as the Localization service lives.
  string.entry = &Service<Localization>().Require(key);
  return string;
}

LocalizedString LocalizedString::Plain(std::string text) {
  LocalizedString string;
  string.plain = std::move(text);
  return string;
}

LocalizedString LocalizedString::WithArguments(std::vector<std::string> values) const {
  LocalizedString string = *this;
  string.arguments = std::move(values);
  return string;
}

std::string LocalizedString::Text() const {
  const std::string& text = entry ? Service<Localization>().Text(*entry) : plain;
  return arguments.empty() ? text : FillPlaceholders(text, arguments);
}

void LocalizedString::ReadData(const Node& node, Reader& reader) {
  const std::string& text = reader.Text(node);
  // "$play" names the key "play", "$$5" is the plain text "$5", and "Play" stays as it is.
  if (!text.starts_with('$') || text.starts_with("$$")) {
    *this = Plain(text.substr(text.starts_with('$') ? 1 : 0));
    return;
  }
  try {
    *this = Key(text.substr(1));
  } catch (const DataError& error) {
    reader.Fail(node, error.what());
  }
}

}  // namespace engine
