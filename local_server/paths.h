#pragma once

#include "local_server/visit.h"

/// What each path answers. A form's answer gets "success" and "errorCode" added on its way out.
namespace local_server {

// accounts.cpp
Json Register(Visit& visit);
Json Login(Visit& visit);
Json Upload(Visit& visit);
Json EditProfile(Visit& visit);
Json EnterReferralCode(Visit& visit);
Json CheckSignUp(Visit& visit);
std::string SignUpPage(Visit& visit);
std::string SignUp(Visit& visit);
Json DescribeAccount(const Visit& visit);

// phones.cpp
Json EnterMobileNumber(Visit& visit);
Json EnterAuthCode(Visit& visit);

// powers.cpp
Json UpgradePower(Visit& visit);
Json ExchangeCoins(Visit& visit);
Json DescribePowers(const Visit& visit);

// shop.cpp
Json Catalogue(Visit& visit);
Json CheckPurchase(Visit& visit);
Json Spend(Visit& visit);
Json EarnGems(Visit& visit);
Json ListPrizes(Visit& visit);
Json ClaimPrize(Visit& visit);

// missions.cpp
Json ListMissions(Visit& visit);
Json FinishMission(Visit& visit);
Json ClaimMission(Visit& visit);

// boards.cpp
Json ListNews(Visit& visit);
Json ListFriends(Visit& visit);
std::string MainRanking(Visit& visit);
std::string SeasonRanking(Visit& visit);
std::string LotteryWinners(Visit& visit);

}  // namespace local_server
