#include "platform/store/save_store.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/store/folder.h"

namespace platform {
namespace {

const std::string kCurrent = "save.dat";
const std::string kPrevious = "save.previous.dat";
const std::string kDraft = "save.new.dat";

constexpr size_t kDeviceIdCharacters = 10;

std::string SetAsideName(int number) { return fmt::format("save.set-aside-{}.dat", number); }

int CountSetAside(Folder& folder) {
  int count = 0;
  while (folder.Has(SetAsideName(count + 1))) ++count;
  return count;
}

std::optional<Json> ParseValues(std::string_view text) {
  std::optional<Json> values = Json::Parse(text);
  if (values && !values->As<Json::Object>()) values.reset();
  return values;
}

}  // namespace

SaveStore::SaveStore(Folder& folder, std::string_view password) : folder(folder), cipher(password) {
  if (LoadFrom(kCurrent)) return;
  // A commit cut off between its two renames has left the latest save whole under the draft's name: it is finished.
  if (std::optional<Json> draft = Opened(kDraft); draft && !folder.Has(kCurrent)) {
    values = std::move(*draft);
    folder.Rename(kDraft, kCurrent);
    folder.SyncNames();
    return;
  }
  const bool hasPrevious = LoadFrom(kPrevious);
  // The older copy goes aside first, so that the highest number is the latest save.
  if (!hasPrevious && folder.Has(kPrevious)) unreadable.push_back(kPrevious);
  if (folder.Has(kCurrent)) unreadable.push_back(kCurrent);

  // Nothing is amiss on a first run, or when a commit's draft was cut off before it was whole.
  if (unreadable.empty() && (!hasPrevious || folder.Has(kDraft))) return;

  if (hasPrevious || LoadFromSetAside()) {
    condition = Condition::Restored;
    engine::log::Warning("The last save is unreadable; an earlier copy is used");
  } else {
    condition = Condition::Lost;
    engine::log::Warning("The save is damaged or belongs to another device; it is set aside and a new one begins");
  }
  Changed();
}

SaveStore::~SaveStore() { Flush(); }

bool SaveStore::Set(std::string_view key, Json value) {
  if (const Json* present = Find(key); present && *present == value) return Flush();
  values.Set(key, std::move(value));
  return Changed();
}

bool SaveStore::Remove(std::string_view key) {
  if (!Find(key)) return Flush();
  values.Erase(key);
  return Changed();
}

bool SaveStore::SetAside(std::string_view key, std::string_view aside, Json replacement) {
  values.Set(aside, values.Exchange(key, std::move(replacement)));
  return Changed();
}

bool SaveStore::Clear() {
  values = Json::Object();
  dropsPrevious = true;
  return Changed();
}

bool SaveStore::Together(const std::function<void()>& changes) {
  Json before = values;
  const bool droppedPrevious = dropsPrevious;
  ++openGroups;
  try {
    changes();
  } catch (...) {
    --openGroups;
    values = std::move(before);
    dropsPrevious = droppedPrevious;
    throw;
  }
  --openGroups;
  return Flush();
}

bool SaveStore::ReplaceRawText(std::string_view text) {
  std::optional<Json> replacement = ParseValues(text);
  if (!replacement) return false;
  values = std::move(*replacement);
  Changed();
  return true;
}

bool SaveStore::Flush() {
  if (!isUnwritten || openGroups > 0) return true;
  try {
    Commit();
    isUnwritten = false;
    writeFailure.clear();
    OnWritten.Raise();
  } catch (const std::runtime_error& error) {
    if (std::exchange(writeFailure, error.what()).empty()) {
      engine::log::Error("The game could not be saved: {}", writeFailure);
      OnWriteFailed.Raise();
    }
  }
  return !isUnwritten;
}

std::optional<Json> SaveStore::Opened(const std::string& name) const {
  const std::optional<std::string> sealed = folder.Read(name);
  const std::optional<std::string> text = sealed ? cipher.Open(*sealed) : std::nullopt;
  return text ? ParseValues(*text) : std::nullopt;
}

bool SaveStore::LoadFrom(const std::string& name) {
  std::optional<Json> loaded = Opened(name);
  if (loaded) values = std::move(*loaded);
  return loaded.has_value();
}

// A run under another identifier sets a good save aside. This brings it back once its own device returns.
bool SaveStore::LoadFromSetAside() {
  for (int number = CountSetAside(folder); number > 0; --number) {
    if (LoadFrom(SetAsideName(number))) return true;
  }
  return false;
}

void SaveStore::SetUnreadableAside() {
  for (; !unreadable.empty(); unreadable.erase(unreadable.begin())) {
    if (folder.Has(unreadable.front())) folder.Rename(unreadable.front(), SetAsideName(CountSetAside(folder) + 1));
  }
}

bool SaveStore::Changed() {
  isUnwritten = true;
  return Flush();
}

// No good file is touched until the new one is whole on disk, and from then on a good one always has a name.
void SaveStore::Commit() {
  folder.Write(kDraft, cipher.Seal(values.Text()));
  folder.Sync(kDraft);
  SetUnreadableAside();
  if (folder.Has(kCurrent)) folder.Rename(kCurrent, kPrevious);
  folder.Rename(kDraft, kCurrent);
  if (dropsPrevious) folder.Remove(kPrevious);
  folder.SyncNames();
  dropsPrevious = false;
  ++commits;
}

std::string StorePassword(std::string_view prefix, std::string_view deviceId) {
  return std::string(prefix).append(deviceId.substr(0, kDeviceIdCharacters));
}

}  // namespace platform
