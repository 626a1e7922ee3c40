#include "framework/saves/save_manager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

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

namespace {

/// The keys whose value has been set aside in this run. A load tells of each value that it sets aside, since it saves
/// what it takes in its place; what the game finds once it plays is most often what the load mended already.
PerGame<std::set<std::string, std::less<>>> told;

std::string_view TakenText(platform::Taken taken) {
  switch (taken) {
    case platform::Taken::Default: return "its default";
    case platform::Taken::Nearest: return "the nearest value that it holds";
    case platform::Taken::Dropped: return "dropped";
  }
  return "";
}

/// What was taken, in the words of the warning. It names places in the value by the game's own names and positions,
/// never by anything stored, which may be the account's secret.
std::string TakenInPlace(const platform::Mends& mends) {
  const std::vector<platform::Mend>& named = mends.Named();
  const auto isWhole = [](const platform::Mend& mend) { return mend.place.empty(); };
  if (mends.Count() == named.size() && std::ranges::all_of(named, isWhole)) {
    const bool isDefault =
        std::ranges::any_of(named, [](const auto& mend) { return mend.taken == platform::Taken::Default; });
    return fmt::format("{} is taken in its place",
                       TakenText(isDefault ? platform::Taken::Default : platform::Taken::Nearest));
  }
  std::vector<std::string> places;
  for (const platform::Mend& mend : named) {
    places.push_back(mend.place.empty() ? fmt::format("the whole ({})", TakenText(mend.taken))
                                        : fmt::format("{} ({})", mend.place, TakenText(mend.taken)));
  }
  const size_t more = mends.Count() - named.size();
  return fmt::format("the rest is read as it stands, but for {}{}", fmt::join(places, ", "),
                     more > 0 ? fmt::format(" and {} more", more) : "");
}

}  // namespace

// One warning for one value, whatever it holds; the value is never part of it.
void SaveManager::SetAside(Key key, const platform::Mends& mends, std::optional<platform::Json> replacement) {
  told->emplace(key);
  const platform::Json& unreadable = *Find(key);
  const std::string aside = PlaceFor(key, unreadable).value_or("");
  if (aside.empty()) {
    log::Warning(R"(What is saved under "{}" is not what the game keeps there, and {} such values of it are kept )"
                 "already; {}",
                 key, kMostSetAside, TakenInPlace(mends));
  } else {
    log::Warning(R"(What is saved under "{}" is not what the game keeps there: it is kept as "{}", and {})", key, aside,
                 TakenInPlace(mends));
  }
  // Moved rather than copied where the key is saved over at once: it may be large.
  if (aside.empty() || Find(aside)) {
    if (replacement) Store(key, std::move(*replacement));
  } else if (replacement) {
    TheStore().SetAside(key, aside, std::move(*replacement));
  } else {
    Store(aside, unreadable);
  }
}

void SaveManager::TellMended(Key key, const platform::Mends& mends) {
  if (mends.Empty() || told->contains(key) || !Find(key)) return;
  SetAside(key, mends, std::nullopt);
}

// The value is never part of the message: it may be the account's secret.
bool SaveManager::KeepAside(Key key) {
  const platform::Json* stored = Find(key);
  if (!stored || stored->IsNull()) return true;
  const std::optional<std::string> aside = PlaceFor(key, *stored);
  if (!aside) return false;
  if (!Find(*aside)) Store(*aside, platform::Json(*stored));  // A copy: storing may move what `stored` points at.
  log::Warning(R"(What is saved under "{}" is kept as "{}" before another value is saved in its place)", key, *aside);
  return true;
}

bool SaveManager::HasRoomAside(Key key) {
  const platform::Json* stored = Find(key);
  return !stored || stored->IsNull() || PlaceFor(key, *stored);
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
