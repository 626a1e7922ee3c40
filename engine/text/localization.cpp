/*
 * Loads every YAML table below texts/ when the service is made, and answers lookups from memory
 * after that. Loading fails unless each key is unique and has a text in each locale, so later
 * lookups need no check for gaps. The entries do not change afterwards, so references to them hold
 * as long as the service does.
 */
#include "engine/text/localization.h"

#include <fmt/core.h>

#include "engine/data/reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Localization::Entry ReadEntry(const Node& node, Reader& reader) {
  auto texts = reader.Read<std::map<Locale, std::string>>(node);
  Localization::Entry entry;
  for (const Locale locale : kLocales) {
    // Indexing the map creates an empty text for an absent locale, so absent and empty fail alike.
    if (texts[locale].empty()) node.Fail(fmt::format("'{}' has no text in {}; add it", node.key, EnumName(locale)));
    entry[static_cast<size_t>(locale)] = std::move(texts[locale]);
  }
  return entry;
}

}  // namespace

Localization::Localization(World& world) {
  AssetStore& assets = world.Service<AssetStore>();
  Reader reader(assets);
  for (const std::string& file : assets.ListFiles("texts")) {
    if (!file.ends_with(".yaml")) continue;
    const Node table = ParseYaml(assets.ReadFile(file), file);
    for (const Node& node : reader.Entries(table)) {
      // emplace keeps the earlier entry when the key exists, and reports it through second.
      const bool isNew = entries.emplace(node.key, ReadEntry(node, reader)).second;
      if (!isNew) node.Fail(fmt::format("another table has the key '{}' too; name them apart", node.key));
    }
  }
}

void Localization::Select(Locale locale) {
  // The new locale is in place before listeners run, so they already read texts in it.
  if (std::exchange(selected, locale) != locale) OnChanged.Raise(locale);
}

const Localization::Entry* Localization::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const Localization::Entry& Localization::Require(std::string_view key) const {
  if (const Entry* entry = Find(key)) return *entry;
  std::vector<std::string_view> known;
  for (const auto& [each, entry] : entries) known.push_back(each);
  throw DataError(fmt::format("no table in texts/ has the key '{}'; {}", key, Suggest(key, known)));
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> arguments) {
  std::string filled;
  while (!text.empty()) {
    const bool isBraced = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' && text[1] <= '9';
    // One digit is read, so "{10}" stays as it is. With two arguments "{1}" is replaced and "{2}"
    // is copied; inserted text is not searched again.
    if (isBraced && text[1] - '0' < Count(arguments)) {
      filled += arguments[text[1] - '0'];
      text.remove_prefix(3);
    } else {
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace engine
