/*
 * Copies what each kind of server answer carries into the player's account. The overload is chosen
 * by the static type of the answer, so shared parts are reached by casting to a base type.
 * Registration, login and the upload also write two states to the save, and the upload sets user
 * properties; the other overloads touch only the account.
 */
#include "online/server/account_updates.h"

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"
#include "platform/device.h"

namespace pelmora {
namespace {

/// The standing of an account, which registration, login, the upload and a recovery all bring.
template <class Answer>
void TakeStanding(PlayerServerData& account, const Answer& answer) {
  // The cast selects the BrandPowersResult overload. Without it a PlayerEnterResult would pick its
  // own overload, which leads back here without end, and a PhoneRegisteredResult would bring only
  // authDone and starCoins.
  UpdateAccount(account, static_cast<const BrandPowersResult&>(answer));
  account.avatarId = answer.avatarId;
  account.activeSkin = answer.activeSkin;
  account.gem = answer.gem;
  account.vtRegistered = answer.vtRegistered;
  account.kycCompleted = answer.kycCompleted;
  account.authDone = answer.authDone;
  account.mobileState = answer.mobileState;
  account.regionState = answer.regionState;
  account.referralReward = answer.referralReward;
}

void TakeSharedFields(PlayerServerData& account, const PlayerEnterResult& answer) {
  TakeStanding(account, answer);
  SaveManager::SaveTogether([&] {
    SaveManager::Save(SaveManager::MobileState, answer.mobileState);
    SaveManager::Save(SaveManager::RegionState, answer.regionState);
  });
}

}  // namespace

void UpdateAccount(PlayerServerData& account, const PlayerEnterResult& answer) {
  TakeSharedFields(account, answer);
  account.vtRegisterLink = answer.vtRegisterLink;
}

void UpdateAccount(PlayerServerData& account, const PlayerLoginResult& answer) {
  // Without the cast this overload would call itself endlessly.
  UpdateAccount(account, static_cast<const PlayerEnterResult&>(answer));
  account.mobile = answer.mobile;
  account.gender = answer.gender;
  account.age = answer.age;
}

void UpdateAccount(PlayerServerData& account, const PlayerUpdateDataResult& answer) {
  TakeSharedFields(account, answer);
  account.mobile = answer.mobile;
  platform::AppServices& appServices = Service<platform::Device>().appServices;
  appServices.SetUserProperty("Vantrel_Registered", answer.vtRegistered == 1 ? "true" : "false");
  appServices.SetUserProperty("Vantrel_level", std::to_string(answer.kycCompleted));
}

void UpdateAccount(PlayerServerData& account, const BrandPowersResult& answer) {
  // Assigns only the BrandPowers slice, so a field added to that struct is carried over without a
  // change here; the name and balance lie outside it and are copied one by one.
  static_cast<BrandPowers&>(account) = answer;
  account.nickName = answer.nickName;
  account.starCoins = answer.starCoins;
}

void UpdateAccount(PlayerServerData& account, const PhoneRegisteredResult& answer) {
  // Set to 1 whatever the answer's own authDone holds; RestoreAccount takes the answer's value
  // instead.
  account.authDone = 1;
  account.starCoins = answer.starCoins;
}

void UpdateAccount(PlayerServerData& account, const CheckForSystemMission& answer) {
  account.vtRegistered = answer.vtRegistered;
  account.kycCompleted = answer.kycCompleted;
}

void UpdateAccount(PlayerServerData& account, const MissionStatus& answer) {
  account.starCoins = answer.starCoins;
  account.gem = answer.gem;
}

void UpdateAccount(PlayerServerData& account, const PlayerEarnedPoint& answer) {
  account.starCoins = answer.starCoins;
  account.currentPointsFill = answer.currentPointsFill;
}

void UpdateAccount(PlayerServerData& account, const ClaimLimitedReward& answer) {
  account.starCoins = answer.starCoins;
}

void UpdateAccount(PlayerServerData& account, const BalancesResult& answer) {
  account.starCoins = answer.starCoins;
  account.gem = answer.gem;
}

// The answer names the user id and key differently, as playerId and secretKey. Its money and
// playerFullData are not taken here, and nothing is written to the save.
void RestoreAccount(PlayerServerData& account, const PhoneRegisteredResult& answer) {
  TakeStanding(account, answer);
  account.userId = answer.playerId;
  account.mobile = answer.mobile;
  account.gender = answer.gender;
  account.age = answer.age;
  account.referralCode = answer.referralCode;
  account.vtRegisterLink = answer.vtRegisterLink;
  account.secretkey = answer.secretKey;
}

}  // namespace pelmora
