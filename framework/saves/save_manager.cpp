#include "framework/saves/save_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/data/scenes.h"
#include "framework/progress/game_data_loader.h"
#include "framework/vocabulary.h"
#include "platform/device.h"

namespace pelmora {
namespace {

PerGame<int> occurrenceLocShowedId;

platform::SaveStore& TheStore() { return Service<platform::Device>().store; }

}  // namespace

void SaveManager::SaveTogether(const std::function<void()>& saves) { TheStore().Together(saves); }

void SaveManager::RemoveKey(Key key) {
  if (!TheStore().Remove(key)) log::Warning("Not Deleted Key : {}", TheStore().WriteFailure());
}

void SaveManager::DeleteAllSaves() {
  GameDataLoader::SetData();
  TheStore().Clear();
  Service<platform::Device>().preferences.DeleteAll();
  Service<engine::Scenes>().Load("Splash Screen");
}

std::string SaveManager::RawText() { return TheStore().RawText(); }

std::string SaveManager::RawTextLeavingOutKept(Key key) {
  const std::string kept = SetAsideKey(key);
  platform::Json::Object left;
  for (const auto& [name, value] : *Values().As<platform::Json::Object>()) {
    if (!name.starts_with(kept) || !IsSetAsideKey(name)) left.emplace_back(name, value);
  }
  return platform::Json(std::move(left)).Text();
}

const platform::Json& SaveManager::Values() { return TheStore().Values(); }

bool SaveManager::ReplaceRawText(std::string_view text) { return TheStore().ReplaceRawText(text); }

std::string SaveManager::GetOccurrenceLocShowedUniqueID() {
  return fmt::format("{}{}", (*occurrenceLocShowedId)++, OccurrenceLocShowed);
}

const platform::Json* SaveManager::Find(Key key) { return TheStore().Find(key); }

void SaveManager::Store(Key key, platform::Json value) { TheStore().Set(key, std::move(value)); }

std::string SaveManager::SetAsideKey(Key key, int nth) {
  return nth == 1 ? fmt::format("{}{}", key, kSetAside) : fmt::format("{}{}_{}", key, kSetAside, nth);
}

bool SaveManager::IsSetAsideKey(Key key) {
  if (key.ends_with(kSetAside)) return true;
  const size_t mark = key.rfind(kSetAside);
  if (mark == Key::npos) return false;
  const Key nth = key.substr(mark + kSetAside.size());
  return nth.size() >= 2 && nth[0] == '_' &&
         std::ranges::all_of(nth.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

// The value is never part of the warning: it may be the account's secret.
void SaveManager::SetAside(Key key, const platform::Json& unreadable, const std::vector<std::string>& mends) {
  constexpr size_t kPlacesNamed = 4;
  std::string taken = "its default is taken in its place";
  if (std::ranges::find(mends, std::string()) == mends.end()) {
    const size_t named = std::min(mends.size(), kPlacesNamed);
    taken = fmt::format("the rest is read as it stands, but for {}{}, taken as the nearest number or by default",
                        fmt::join(mends.begin(), mends.begin() + static_cast<ptrdiff_t>(named), ", "),
                        mends.size() > named ? fmt::format(" and {} more", mends.size() - named) : "");
  }
  if (const std::optional<std::string> aside = PlaceAside(key, unreadable)) {
    log::Warning("What is saved under {} cannot be read as the game keeps it: it is kept as {}, and {}", key, *aside,
                 taken);
    return;
  }
  log::Warning(
      "What is saved under {} cannot be read as the game keeps it, and {} such values of it are kept already; "
      "{}",
      key, kMostSetAside, taken);
}

// The value is never part of the message: it may be the account's secret.
bool SaveManager::KeepAside(Key key) {
  const platform::Json* stored = Find(key);
  if (!stored || stored->IsNull()) return true;
  const std::optional<std::string> aside = PlaceAside(key, platform::Json(*stored));
  if (!aside) return false;
  log::Warning("What is saved under {} is kept as {} before another value is saved in its place", key, *aside);
  return true;
}

bool SaveManager::HasRoomAside(Key key) {
  const platform::Json* stored = Find(key);
  return !stored || stored->IsNull() || PlaceFor(key, *stored);
}

std::optional<std::string> SaveManager::PlaceAside(Key key, const platform::Json& value) {
  std::optional<std::string> aside = PlaceFor(key, value);
  if (aside && !Find(*aside)) Store(*aside, value);
  return aside;
}

std::optional<std::string> SaveManager::PlaceFor(Key key, const platform::Json& value) {
  for (int nth = 1; nth <= kMostSetAside; ++nth) {
    std::string aside = SetAsideKey(key, nth);
    const platform::Json* earlier = Find(aside);
    if (!earlier || *earlier == value) return aside;
  }
  return std::nullopt;
}

}  // namespace pelmora
