/*
 * Fills one Settings object from two YAML texts in turn: settings.yaml from the assets, then the
 * user's file, if it opens, over the same object. Each text that is not empty ends with a check of
 * the two fixed-length fields, so the user's file is judged together with what the defaults left.
 */
#include "platform/settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/reader.h"

namespace platform {
namespace {

constexpr size_t kPrefixCharacters = 12;
constexpr size_t kCodeSecretCharacters = 8;

void Apply(engine::AssetStore& assets, std::string_view text, const std::string& file, Settings& settings) {
  const engine::Node document = engine::ParseYaml(text, file);
  if (document.IsNull()) return;
  engine::Reader(assets).Read(document, settings);

  const std::string& prefix = settings.savePasswordPrefix;
  const auto isAscii = [](unsigned char c) { return c < 0x80; };
  // size() counts bytes, which equals characters only because each byte must be below 0x80.
  if (prefix.size() != kPrefixCharacters || !std::ranges::all_of(prefix, isAscii)) {
    document.Fail("savePasswordPrefix must be 12 ASCII characters");
  }
  const std::string& secret = settings.playerCodeSecret;
  if (secret.size() != kCodeSecretCharacters || !std::ranges::all_of(secret, isAscii)) {
    document.Fail("playerCodeSecret must be 8 ASCII characters");
  }
}

}  // namespace

Settings LoadSettings(engine::AssetStore& assets, const std::string& userFile) {
  Settings settings;
  Apply(assets, assets.ReadFile("settings.yaml"), "settings.yaml", settings);
  if (std::ifstream file(userFile); file) {
    std::ostringstream text;
    text << file.rdbuf();
    Apply(assets, text.str(), userFile, settings);
  }
  return settings;
}

}  // namespace platform
