#pragma once

#include "online/server/account_answers.h"
#include "online/server/community_answers.h"
#include "online/server/player_server_data.h"
#include "online/server/shop_answers.h"

// What each kind of answer changes in the account, and in the save and the app services along with it.
namespace pelmora {

void UpdateAccount(PlayerServerData& account, const PlayerEnterResult& answer);
void UpdateAccount(PlayerServerData& account, const PlayerLoginResult& answer);
void UpdateAccount(PlayerServerData& account, const PlayerUpdateDataResult& answer);
void UpdateAccount(PlayerServerData& account, const BrandPowersResult& answer);
void UpdateAccount(PlayerServerData& account, const PhoneRegisteredResult& answer);
void UpdateAccount(PlayerServerData& account, const CheckForSystemMission& answer);
void UpdateAccount(PlayerServerData& account, const MissionStatus& answer);
void UpdateAccount(PlayerServerData& account, const PlayerEarnedPoint& answer);
void UpdateAccount(PlayerServerData& account, const ClaimLimitedReward& answer);
void UpdateAccount(PlayerServerData& account, const BalancesResult& answer);

/// The whole account that a recovery by phone brings back.
void RestoreAccount(PlayerServerData& account, const PhoneRegisteredResult& answer);

/// Any other answer carries nothing of the account.
inline void UpdateAccount(PlayerServerData&, const RequestResult&) {}

}  // namespace pelmora
