#include "framework/shell/recovered_store.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/progress/game_data.h"
#include "framework/progress/properties_manager.h"
#include "framework/saves/save_manager.h"
#include "game/progression/map/province_data.h"
#include "game/progression/player_skins/player_skin_info.h"
#include "game/progression/tutorial/tutorial_info.h"
#include "online/server/local_ip.h"
#include "online/store/market_purchase.h"
#include "platform/json/records.h"

namespace pelmora {
namespace {

using Reads = bool (*)(const platform::Json&);
using Key = SaveManager::Key;

/// A load treats null as nothing saved.
template <class T>
bool ReadsAs(const platform::Json& value) {
  return value.IsNull() || platform::FromJson<T>(value).has_value();
}

struct KnownKey {
  Key key;
  Reads reads;
};

// What each key holds, as its loads read it. A count or an index that no game writes, such as a day before the
// first, passes: the game reads each where it uses it as it can use it, as it must a device's own damaged save.
constexpr KnownKey kWholeKeys[] = {
    {SaveManager::GameData, ReadsAs<GameData>},
    {SaveManager::ConvertedGameData, ReadsAs<bool>},
    {SaveManager::UnLockNewCity, ReadsAs<bool>},
    {SaveManager::PlayerProperties, ReadsAs<std::vector<int64_t>>},
    {SaveManager::PlayerPropertiesMain, ReadsAs<std::map<PropertyType, int64_t>>},
    {SaveManager::ConvertedProperties, ReadsAs<bool>},
    {SaveManager::ProvincesData, ReadsAs<std::vector<ProvinceData>>},
    {SaveManager::CryptoEarned, ReadsAs<int64_t>},
    {SaveManager::GameSoundVolume, ReadsAs<bool>},
    {SaveManager::GameMusicVolume, ReadsAs<bool>},
    {SaveManager::VibrationIsOn, ReadsAs<bool>},
    {SaveManager::PlayerRating, ReadsAs<bool>},
    {SaveManager::ShowingFirstVideo, ReadsAs<bool>},
    {SaveManager::Local_IP_Data, ReadsAs<LocalIp>},
    {SaveManager::USER_ID, ReadsAs<int>},
    {SaveManager::SECRET_KEY, ReadsAs<std::string>},
    {SaveManager::ReferralCode, ReadsAs<std::string>},
    {SaveManager::PLAYER_NAME, ReadsAs<std::string>},
    {SaveManager::PLAYER_AVATAR_ID, ReadsAs<int>},
    {SaveManager::AvatarsPurchaseState, ReadsAs<std::map<int, bool>>},
    {SaveManager::EditNameCount, ReadsAs<int>},
    {SaveManager::PaidNameChange, ReadsAs<int>},
    {SaveManager::SetReferralCode, ReadsAs<bool>},
    {SaveManager::ConnectToWallet, ReadsAs<bool>},
    {SaveManager::MobileState, ReadsAs<int>},
    {SaveManager::RegionState, ReadsAs<int>},
    {SaveManager::MissionsActivated, ReadsAs<bool>},
    {SaveManager::LimitedRewardActivated, ReadsAs<bool>},
    {SaveManager::ATTRIBUTION_TRACKER, ReadsAs<std::string>},
    {SaveManager::ATTRIBUTION_DATA, ReadsAs<std::string>},
    {SaveManager::PlayerSkinsData, ReadsAs<std::vector<SkinsData>>},
    {SaveManager::Player_Skin_Id, ReadsAs<int>},
    {SaveManager::PlayerSkinActivated, ReadsAs<bool>},
    {SaveManager::TutorialData, ReadsAs<TutorialsData>},
    {SaveManager::ConvertedTutorialData, ReadsAs<bool>},
    {SaveManager::TutorialIndex, ReadsAs<int>},
    {SaveManager::TutorialFinished, ReadsAs<bool>},
    {SaveManager::PendingPurchases, ReadsAs<std::vector<MarketPurchase>>},
    {SaveManager::ClaimedFirstShopFreeReward, ReadsAs<bool>},
    {SaveManager::ShopFreeRewardDayIndex, ReadsAs<int64_t>},
    {SaveManager::ShopFreeRewardNextTime, ReadsAs<int64_t>},
};

// Keys followed by a timer's or a date's key. The longer of two that begin alike comes first.
constexpr KnownKey kKeyPrefixes[] = {
    {SaveManager::LastFreeCoinLocal, ReadsAs<int64_t>},
    {SaveManager::LastFreeCoin, ReadsAs<int64_t>},
    {SaveManager::GotFreeCoinCount, ReadsAs<int>},
    {SaveManager::RemainingDateSystem, ReadsAs<int64_t>},
};

/// A city's money: the key followed by the city's id.
bool IsCityMoneyKey(Key key) {
  if (!key.starts_with(SaveManager::PlayerProperties)) return false;
  const Key id = key.substr(SaveManager::PlayerProperties.size());
  return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

/// How the key's value is read, or nothing for a key that the game does not read.
Reads ReaderOf(Key key) {
  // A value that a load set aside is kept as it was, for whoever can mend it.
  if (SaveManager::IsSetAsideKey(key)) return ReadsAs<platform::Json>;
  for (const KnownKey& known : kWholeKeys) {
    if (known.key == key) return known.reads;
  }
  if (IsCityMoneyKey(key)) return ReadsAs<PropertiesManager::PropertyData>;
  for (const KnownKey& known : kKeyPrefixes) {
    if (key.starts_with(known.key)) return known.reads;
  }
  // An event's key ends with the name; what comes before it depends on the event.
  if (key.ends_with(SaveManager::OccurrenceLocShowed)) return ReadsAs<int>;
  return nullptr;
}

}  // namespace

bool IsKnownSaveKey(std::string_view key) { return ReaderOf(key) != nullptr; }

std::optional<std::string> UnreadableRecoveredKey(const platform::Json& values) {
  const auto* members = values.As<platform::Json::Object>();
  if (!members) return std::nullopt;
  for (const auto& [key, value] : *members) {
    if (const Reads reads = ReaderOf(key); reads && !reads(value)) return key;
  }
  return std::nullopt;
}

std::optional<std::string> UnreadableKeyOfRecoveredText(std::string_view storeText) {
  const std::optional<platform::Json> values = platform::Json::Parse(storeText);
  return values ? UnreadableRecoveredKey(*values) : std::nullopt;
}

}  // namespace pelmora
