/*
 * Builds the form for each server operation and sends it with the bookkeeping that a request
 * needs. An operation joins its own fields to the common ones, mostly through PlayerForm, and
 * passes them to Connection. There Begin fails the request at once when the device is offline, or
 * else wraps the caller's callbacks so that Connecting and the subscription to the cancel event
 * are settled before the caller hears the outcome. Identity and progress are read from the save
 * and the running game, while the current star coins and gems come from the account given to the
 * constructor.
 */
#include "online/server/server_connection.h"

#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/progression/cities/city_controller.h"
#include "platform/device.h"

namespace pelmora {
namespace {

using Api = NetworkConnectionSystem;
using platform::Form;
using std::to_string;

constexpr const char* kGameVersion = "170";
// Sent when the save holds no skin; SavedNumber's own default would send 0 instead.
constexpr int kNoSkin = -1;

// Appends without looking for repeated names, so an operation's own fields must not reuse a common
// name: both would be sent.
Form operator+(Form first, const Form& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string SavedNumber(SaveManager::Key key, int defaultValue = 0) {
  return to_string(SaveManager::Load(key, defaultValue));
}

/// The worn avatar is a place in the list of avatars; one saved below the first is sent as the first, which the game
/// shows for it too. The server would refuse every upload of it.
std::string AvatarId() {
  return to_string(SaveManager::Load(SaveManager::PLAYER_AVATAR_ID, 0, SaveManager::NoneBelowZero<int>));
}

// The game's own balance, not one that the server has told.
std::string Money() { return to_string(Locate<PropertiesManager>()->GetProperty(PropertyType::Money)); }

// Kept apart from AddNecessaryInformation because the purchase check sends these fields without
// the `ttoken`.
Form DeviceFields() {
  const platform::Device& device = Service<platform::Device>();
  return {
      {"imei", device.id}, {"gameVersion", kGameVersion}, {"market", std::string(EnumName(device.settings.market))}};
}

/// Adds the fields that every form but the purchase check carries.
Form AddNecessaryInformation(Form forms = {}) {
  // Only the milliseconds within the current second are sent, from 0 to 999 and without leading
  // zeros: a time ending in 123 gives "123", one ending in 007 gives "7".
  return std::move(forms) + DeviceFields() + Form{{"ttoken", to_string(Time().UnixMilliseconds() % 1000)}};
}

// Read from the save at each call, so a form built after the identity has changed there carries
// the new one. Before there is one, the defaults are sent.
Form IdentityFields() {
  return {{"userId", SavedNumber(SaveManager::USER_ID, SaveManager::Default_User_Id)},
          {"secretKey", SaveManager::Load(SaveManager::SECRET_KEY, SaveManager::Default_Secret_Key)}};
}

/// The usual form: the common fields, the player's identity, and then the operation's own.
Form PlayerForm(const Form& own = {}) { return AddNecessaryInformation() + IdentityFields() + own; }

// The names are the server's and must stay as they are. With no default case, a compiler can warn
// about a power added later; until it has a case, its form would carry no `boosterName`.
Form BoosterField(VanrelPowerType power) {
  switch (power) {
    case VanrelPowerType::ManaCapacity: return {{"boosterName", "capacity"}};
    case VanrelPowerType::MamaFillingAmount: return {{"boosterName", "fillSpeed"}};
    case VanrelPowerType::Score: return {{"boosterName", "pointsPerCrypto"}};
  }
  return {};
}

// Tells the server what the game believes the balance to be, in the currency of the price. With 40
// gems and a price in gems, the fields are "Gem" and "40"; a currency other than these two gives
// an empty type and "0".
Form BalanceFields(CostType costType, const PlayerServerData& account) {
  if (costType == CostType::VantrelCoin)
    return {{"priceType", "StarCoin"}, {"localCount", to_string(account.starCoins)}};
  if (costType == CostType::Gem) return {{"priceType", "Gem"}, {"localCount", to_string(account.gem)}};
  return {{"priceType", ""}, {"localCount", "0"}};
}

}  // namespace

// A new player has no identity yet, so this form is built without IdentityFields and gives the
// starting balances instead.
void ServerConnection::PlayerRegister(const Reply& reply) {
  const Form own = {{"money", to_string(SaveManager::Default_Money_Count)},
                    {"starCoins", to_string(SaveManager::Default_Vanttrel_Score_Count)},
                    {"mobileState", SavedNumber(SaveManager::MobileState)}};
  Connection(Api::RegisterNewPlayer_API, AddNecessaryInformation() + own, reply);
}

void ServerConnection::PlayerLogin(const Reply& reply) {
  const Form own = {{"mobileState", SavedNumber(SaveManager::MobileState)},
                    {"cryptoEarned", to_string(GetCryptoEarned())}};
  Connection(Api::PlayerLogin_API, PlayerForm(own), reply);
}

// The store goes up without the keys that it keeps beside the account's own: one of them may still open an account
// that the server holds, and the server must keep no key in the clear. It takes the account's own key out itself.
void ServerConnection::PlayerUpdateData(const Reply& reply) {
  // The list is evaluated from first to last, so the save's text is taken before GetCryptoEarned
  // stores its new total. The separate `cryptoEarned` field can therefore be ahead of the text.
  // The level and map count need a loaded GameDataLoader.
  const Form own = {{"playerFullData", SaveManager::RawTextLeavingOutKept(SaveManager::SECRET_KEY)},
                    {"money", Money()},
                    {"cryptoEarned", to_string(GetCryptoEarned())},
                    {"level", to_string(GameDataLoader::current->GetLastCity().playerLevel)},
                    {"mapsCompleted", to_string(GameDataLoader::current->UnlockMapCount())},
                    {"avatarId", AvatarId()},
                    {"activeSkin", SavedNumber(SaveManager::Player_Skin_Id, kNoSkin)},
                    {"mobileState", SavedNumber(SaveManager::MobileState)},
                    {"attribution_network", SaveManager::Load(SaveManager::ATTRIBUTION_TRACKER, "")},
                    {"attribution", SaveManager::Load(SaveManager::ATTRIBUTION_DATA, "")}};
  Connection(Api::PlayerUpdateData, PlayerForm(own), reply, Cancelling::Never);
}

void ServerConnection::PlayerProfileEdit(const std::string& name, int avatarId, const Reply& reply) {
  // The avatar goes out as the caller gave it, without the lower limit that AvatarId applies to
  // the saved one.
  Connection(Api::UpdatePlayerName_API, PlayerForm({{"nickName", name}, {"avatarId", to_string(avatarId)}}), reply);
}

void ServerConnection::PlayerReferralCode(const std::string& code, const Reply& reply) {
  Connection(Api::EnterReferralCode, PlayerForm({{"referralCode", code}}), reply);
}

void ServerConnection::PlayerPhoneCheck(const std::string& phoneNumber, int gender, int age, bool recovery,
                                        const Reply& reply) {
  const Form own = {{"mobile", phoneNumber},
                    {"gender", to_string(gender)},
                    {"age", to_string(age)},
                    {"recover", recovery ? "1" : "0"}};
  Connection(Api::EnterMobileNumber, PlayerForm(own), reply);
}

void ServerConnection::PlayerPhoneRegister(const std::string& code, bool recovery, const Reply& reply) {
  Connection(Api::EnterMobileAuthCode, PlayerForm({{"authCode", code}, {"recover", recovery ? "1" : "0"}}), reply);
}

void ServerConnection::CheckForSystemMission(const Reply& reply) {
  Connection(Api::CheckForSystemMission, PlayerForm(), reply);
}

void ServerConnection::MainRanking(const Reply& reply) { Connection(Api::MAIN_RANKING_API, reply); }

void ServerConnection::SeasonRanking(const Reply& reply) { Connection(Api::SEASON_RANKING_API, reply); }

void ServerConnection::FriendsList(const Reply& reply) { Connection(Api::GET_FRIENDS_LIST, PlayerForm(), reply); }

void ServerConnection::WinnerLottery(const Reply& reply) {
  if (const auto begun = Begin(reply, Cancelling::Allowed)) {
    // The list lies outside the API's folder, so Connection, which takes relative paths, cannot
    // fetch it. The `true` must agree with what Begin was told, since Begin has subscribed to the
    // cancel event.
    Api::ConnectDirectToApi(Api::WinnerLotteryLink(), begun->actionFailed, begun->action, true);
  }
}

void ServerConnection::GetNewsList(const Reply& reply) { Connection(Api::GetNewsList, PlayerForm(), reply); }

void ServerConnection::GetMissionsList(const Reply& reply) { Connection(Api::GET_MISSIONS_LIST, PlayerForm(), reply); }

void ServerConnection::PlayerMissionFinished(int missionId, const std::string& validCode, const Reply& reply) {
  const Form own = {{"missionId", to_string(missionId)},
                    {"code", validCode},
                    {"money", Money()},
                    {"starCoins", to_string(account.starCoins)}};
  Connection(Api::PLAYER_MISSION_FINISHED, PlayerForm(own), reply);
}

void ServerConnection::PlayerClaimMissionReward(int missionId, const Reply& reply) {
  const Form own = {
      {"missionId", to_string(missionId)}, {"money", Money()}, {"starCoins", to_string(account.starCoins)}};
  Connection(Api::PLAYER_CLAIM_MISSION_REWARD, PlayerForm(own), reply);
}

void ServerConnection::UpgradeVantrelPower(VanrelPowerType power, const Reply& reply) {
  const Form own = BoosterField(power) + Form{{"money", Money()}};
  Connection(Api::UpgradeStarCoinBooster, PlayerForm(own), reply, Cancelling::Never);
}

void ServerConnection::PlayerEarnedPoint(int count, int cityIndex, const Reply& reply) {
  const Form own = {{"coins", to_string(count)}, {"mapIndex", to_string(cityIndex)}};
  Connection(Api::PlayerEarnedPoint, PlayerForm(own), reply, Cancelling::Never);
}

void ServerConnection::PlayerEarnedGem(int count, const Reply& reply) {
  Connection(Api::PlayerEarnedGem, PlayerForm({{"gemCount", to_string(count)}}), reply);
}

void ServerConnection::ActivateSpecialItems(int cost, CostType costType, const std::string& type,
                                            const std::string& name, const Reply& reply) {
  const Form item = {{"cost", to_string(cost)}, {"itemType", type}, {"itemName", name}};
  // The balance is that of the account before the purchase; nothing is deducted here.
  Connection(Api::ActivateSpecialItems, PlayerForm(BalanceFields(costType, account) + item), reply, Cancelling::Never);
}

void ServerConnection::IAB_ShopItemsDetailsResult(const Reply& reply) {
  Connection(Api::IAP_GetShopDetails, PlayerForm(), reply);
}

void ServerConnection::IAB_SendPurchaseResult(const std::string& productId, const std::string& orderId,
                                              const Reply& reply) {
  const Form own = {
      {"package", Service<platform::Device>().settings.packageId}, {"product", productId}, {"tokenid", orderId}};
  Connection(Api::IAP_Check, DeviceFields() + IdentityFields() + own, reply, Cancelling::Never);
}

void ServerConnection::GetLimitedRewardsList(const Reply& reply) {
  Connection(Api::GetLimitedRewardsList, PlayerForm(), reply);
}

void ServerConnection::PlayerClaimLimitedReward(int id, const Reply& reply) {
  const Form own = {{"rewardId", to_string(id)}, {"starCoins", to_string(account.starCoins)}};
  Connection(Api::PlayerClaimLimitedReward, PlayerForm(own), reply, Cancelling::Never);
}

// Adds the city's count to the saved total and stores the sum: with 120 saved and 5 from the city,
// 125 is saved and returned. As the sum is kept, the city must hand over only coins that are not
// yet in it.
int64_t ServerConnection::GetCryptoEarned() {
  // A count of the coin items made cannot be below none.
  auto total = SaveManager::Load(SaveManager::CryptoEarned, int64_t{0}, SaveManager::NoneBelowZero<int64_t>);
  // Where no city is running, the saved total is returned unchanged.
  if (const Ref<CityController> city = TryLocate<CityController>()) {
    // A plain addition could overflow, which is undefined for signed numbers.
    total = SaturatingAdd(total, int64_t{city->GetCryptoEarnedForServer()});
    SaveManager::Save(SaveManager::CryptoEarned, total);
  }
  return total;
}

// The caller has built the form before Begin looks at the connection, so what building it does,
// such as the save in GetCryptoEarned, happens offline too.
void ServerConnection::Connection(std::string_view url, Form forms, const Reply& reply, Cancelling cancelling) {
  if (const auto begun = Begin(reply, cancelling)) {
    // Begin and the HTTP layer must be given the same choice. A subscription for a request that
    // cannot be cancelled would report a cancellation that never touched it.
    Api::ConnectToApi(url, std::move(forms), begun->actionFailed, begun->action, cancelling == Cancelling::Allowed);
  }
}

void ServerConnection::Connection(std::string_view url, const Reply& reply) {
  if (const auto begun = Begin(reply, Cancelling::Allowed))
    Api::ConnectToApi(url, begun->actionFailed, begun->action, true);
}

std::optional<ServerConnection::Reply> ServerConnection::Begin(const Reply& reply, Cancelling cancelling) {
  if (!Service<platform::Device>().handset.isOnline) {
    // Nothing has been changed yet, so an offline call leaves Connecting and the subscriptions as
    // they were.
    reply.actionFailed();
    return std::nullopt;
  }
  Connecting = true;
  const bool isCancellable = cancelling == Cancelling::Allowed;
  // Each cancellable request adds a subscription of its own, so cancelling three of them raises
  // OnCanceled three times.
  if (isCancellable) Api::OnCanceledConnection().Add(this, &ServerConnection::OnCanceledConnection);

  // An answer that cannot be used is followed by the failure, which must not take another request's subscription.
  const auto end = [this, isSubscribed = std::make_shared<bool>(isCancellable)] {
    // Both handlers below hold a copy of this lambda, and the shared flag lets them agree. If the
    // answer's action throws, the failure runs it a second time, finds the flag false and removes
    // nothing.
    Connecting = false;
    if (std::exchange(*isSubscribed, false))
      Api::OnCanceledConnection().Remove(this, &ServerConnection::OnCanceledConnection);
  };
  const auto onAnswer = [end, action = reply.action](const std::string& text) {
    // Settled before the action runs, because the action may send the next request. Done
    // afterwards, this would clear the Connecting that the new request had just set.
    end();
    action(text);
  };
  const auto onFailure = [end, actionFailed = reply.actionFailed] {
    end();
    actionFailed();
  };
  return Reply{{this, onAnswer}, {this, onFailure}};
}

// Takes the place of both handlers for a cancelled request, so it does their clearing up itself.
// The subscription goes before the event is raised, so that a request sent by a listener keeps its
// own.
void ServerConnection::OnCanceledConnection() {
  Connecting = false;
  Api::OnCanceledConnection().Remove(this, &ServerConnection::OnCanceledConnection);
  OnCanceled.Raise();
}

}  // namespace pelmora
