#pragma once

#include "online/server/brand_powers.h"

namespace pelmora {

/// The player's account as the server last told it. It is never saved.
struct PlayerServerData : BrandPowers {
  std::string mobile;
  int userId = 0;
  std::string secretkey;
  std::string referralCode;
  std::string nickName;
  int avatarId = 0;
  int activeSkin = 0;
  int gender = 0;
  int age = 0;
  int64_t starCoins = 0;
  int64_t gem = 0;
  std::string vtRegisterLink;
  int vtRegistered = 0;
  int kycCompleted = 0;
  int authDone = 0;
  int mobileState = 0;
  int regionState = 0;
  int64_t referralReward = 0;
};

}  // namespace pelmora
