#pragma once

#include "online/server/brand_powers.h"

namespace pelmora {

/// What the answers to registration, login and the upload share.
struct PlayerEnterResult : BrandPowersResult {
  int userId = 0;
  std::string secretkey;  ///< A credential: never log it.
  std::string referralCode;
  int avatarId = 0;
  int activeSkin = 0;
  int64_t gem = 0;
  std::string vtRegisterLink;  ///< Where the player signs up at the payment platform.
  int vtRegistered = 0;
  int kycCompleted = 0;
  int authDone = 0;  ///< 1 once the phone number is confirmed.
  int mobileState = 0;
  int regionState = 0;
  int64_t referralReward = 0;

  BIND_BASE(BrandPowersResult)
  BIND_FIELDS(userId, secretkey, referralCode, avatarId, activeSkin, gem, vtRegisterLink, vtRegistered, kycCompleted,
              authDone, mobileState, regionState, referralReward)
};

/// The answer to registration.
struct PlayerRegisterResult : PlayerEnterResult {};

/// The answer to a login.
struct PlayerLoginResult : PlayerEnterResult {
  std::string mobile;
  int gender = 0;
  int age = 0;

  BIND_BASE(PlayerEnterResult)
  BIND_FIELDS(mobile, gender, age)
};

/// The answer to the upload.
struct PlayerUpdateDataResult : PlayerLoginResult {};

/// The answer to entering a phone number.
struct PhoneCheckResult : RequestResult {
  int64_t remainingTime = 0;  ///< Seconds until another code may be asked for.

  BIND_BASE(RequestResult)
  BIND_FIELDS(remainingTime)
};

/// The answer to entering the phone code; in a recovery, the whole account.
struct PhoneRegisteredResult : BrandPowersResult {
  int playerId = 0;
  std::string mobile;
  int gender = 0;
  int age = 0;
  int vtRegistered = 0;
  int kycCompleted = 0;
  int64_t gem = 0;
  int64_t money = 0;
  std::string referralCode;
  int avatarId = 0;
  int activeSkin = 0;
  int authDone = 0;
  int mobileState = 0;
  int regionState = 0;
  int referralReward = 0;
  std::string vtRegisterLink;
  std::string secretKey;       ///< A credential: never log it.
  std::string playerFullData;  ///< The raw text of the account's save store.

  BIND_BASE(BrandPowersResult)
  BIND_FIELDS(playerId, mobile, gender, age, vtRegistered, kycCompleted, gem, money, referralCode, avatarId, activeSkin,
              authDone, mobileState, regionState, referralReward, vtRegisterLink, secretKey, playerFullData)
};

/// Whether the player has signed up at the payment platform.
struct CheckForSystemMission : RequestResult {
  int response = 0;
  int vtRegistered = 0;
  int kycCompleted = 0;

  BIND_BASE(RequestResult)
  BIND_FIELDS(response, vtRegistered, kycCompleted)
};

}  // namespace pelmora
