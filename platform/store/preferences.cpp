/*
 * Holds the preferences in memory as one JSON object, read once at construction and written out
 * whole after each change.
 */
#include "platform/store/preferences.h"

#include "engine/core/log.h"
#include "platform/json/records.h"
#include "platform/store/folder.h"

namespace platform {
namespace {

const std::string kFile = "preferences.json";

}  // namespace

Preferences::Preferences(Folder& folder) : folder(folder) {
  try {
    // A missing file reads as an empty object, so a first run gives no warning. Damage throws to
    // the handler below, and `values` stays empty.
    std::optional<Json> read = Json::Parse(folder.Read(kFile).value_or("{}"));
    if (!read || !read->As<Json::Object>()) throw FileError(kFile + " is damaged");
    values = std::move(*read);
  } catch (const FileError& error) {
    engine::log::Warning("The preferences start anew: {}", error.what());
  }
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const Json* value = values.Find(key);
  // A value that does not convert to int also yields the default.
  return value ? FromJson<int>(*value).value_or(defaultValue) : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
  values.Set(key, value);
  Write();
}

void Preferences::DeleteAll() {
  values = Json::Object();
  Write();
}

void Preferences::Write() {
  try {
    folder.Replace(kFile, values.Text(true) + "\n");
  } catch (const FileError& error) {
    // The change still holds in memory, and the next write carries it along.
    engine::log::Warning("The preferences were not saved: {}", error.what());
  }
}

}  // namespace platform
