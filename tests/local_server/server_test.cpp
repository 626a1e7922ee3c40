/*
 * Drives a real local server over https, so each test sees what a game client would: form posts
 * that answer in JSON, and plain files and pages fetched with GET. The fixture starts the server
 * on a temporary data folder with the shipped content, and gives it two hooks: a clock that tests
 * move by hand, and a sender that keeps the last code in place of texting it. Tests register
 * players, post forms through the helpers and compare error codes and balances. Waits are made by
 * adding seconds to the clock, so no test sleeps. Expected amounts depend on the shipped content,
 * and change with it.
 */
#include "local_server/server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "tests/support/folders.h"

namespace {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;

// Get searches whole addresses for this and cuts them after it, so it must match the root in the
// addresses that the server hands out.
const std::string kRoot = "/Games/Pelmora/";
const std::string kMobile = "09121234567";
constexpr int64_t kDay = 86400;

/// The shipped content, served on a calendar that the test moves.
class LocalServer : public testing::Test {
 protected:
  // The server is built in the body, when the clock and the code that its hooks read already
  // exist.
  LocalServer() { server.emplace(Options()); }

  // Each call names the same data folder, so a server made after a reset finds what the one before
  // it stored. The hooks capture the fixture, which must outlive any server made from them.
  local_server::Options Options() {
    return {.dataFolder = folder.Path() / "server",
            .contentFolder = test::ShippedAssets() / "server",
            .now = [this] { return now.load(); },
            .sendCode = [this](const std::string&, const std::string& sent) { code = std::stoi("1" + sent); }};
  }

  // The code is kept as a number with a 1 put before it, so that leading zeros survive: "0427" is
  // stored as 10427 and read back as "0427". An int has room for codes of up to nine digits.
  // Before any code is sent this gives an empty string.
  std::string LastCode() const { return std::to_string(code).substr(1); }

  // The client checks the server against the server's own certificate file, so requests also prove
  // that the file matches what is served.
  httplib::Client Client() {
    httplib::Client client("https://" + server->Host());
    client.set_ca_cert_path(server->CertificateFile().c_str());
    return client;
  }

  /// Takes a path under the root, or a whole address.
  std::string Get(std::string address) {
    // An address that ends in /Games/Pelmora/V1.0/time.php becomes V1.0/time.php; the host is
    // dropped, and the request goes to the server under test.
    if (address.starts_with("https://")) address.erase(0, address.find(kRoot) + kRoot.size());
    const auto result = Client().Get(kRoot + address);
    return result && result->status == 200 ? result->body : "failed";
  }

  // Merging never replaces a key that is already there, so a test's own fields win over the
  // player's, and those over the defaults. That is how a case sends another player's secretKey, or
  // a money of 9000 in place of 220. Every answer is also checked for a success flag that agrees
  // with its errorCode.
  Json Post(const std::string& path, Fields player, Fields fields = {}) {
    fields.merge(player);
    fields.merge(Fields{{"gameVersion", "170"}, {"money", "220"}});
    const auto result = Client().Post(kRoot + "V1.0/" + path + ".php", httplib::Params(fields.begin(), fields.end()));
    if (!result) throw std::runtime_error("no answer from " + path);
    Json answer = Json::parse(result->body);
    EXPECT_EQ(answer["success"], answer["errorCode"] == 0);
    return answer;
  }

  int Code(const std::string& path, const Fields& player, const Fields& fields = {}) {
    return Post(path, player, fields)["errorCode"];
  }

  // The answer spells the key "secretkey", while forms send it as "secretKey". In a fresh data
  // folder the ids count from 1, which the friends test relies on.
  Fields NewPlayer() {
    const Json answer = Post("RegisterNewPlayer", {});
    return {{"userId", answer["userId"].dump()}, {"secretKey", answer["secretkey"]}};
  }

  Json Account(const Fields& player) { return Post("PlayerLogin", player); }

  // With recover at "0" the number is to be tied to this player; at "1" the code is to bring back
  // the account that already holds it.
  int AskForCode(const Fields& player, const std::string& mobile = kMobile, const char* recover = "0") {
    return Code("EnterMobileNumber-V2", player,
                {{"mobile", mobile}, {"gender", "1"}, {"age", "30"}, {"recover", recover}});
  }

  Json EnterCode(const Fields& player, const std::string& entered, const char* recover = "0") {
    return Post("EnterMobileAuthCode-V2", player, {{"authCode", entered}, {"recover", recover}});
  }

  Json Exchange(const Fields& player, int coins) {
    return Post("PlayerEarnedPoint", player, {{"coins", std::to_string(coins)}, {"mapIndex", "1"}});
  }

  // Members are destroyed in reverse order, so the server goes first, while its folder, clock and
  // code still exist. Keep it declared last.
  test::TemporaryFolder folder;
  // A whole number of thirty-day spans, 1,555,200,000 seconds. It is atomic, as is the code, so
  // that the hooks may run on a thread other than the test's.
  std::atomic<int64_t> now = 600 * 30 * kDay;
  std::atomic<int> code = 0;
  std::optional<local_server::Server> server;
};

TEST_F(LocalServer, RecoveryBringsBackALargeSaveAfterARestart) {
  const Fields first = NewPlayer(), second = NewPlayer();
  ASSERT_EQ(AskForCode(first), 0);
  ASSERT_EQ(EnterCode(first, LastCode())["authDone"], 1);
  EXPECT_EQ(AskForCode(second, kMobile, "1"), 15) << "nothing is uploaded yet";
  // The characters + & = % and the quote have a meaning in forms or queries, and the Persian word
  // takes several bytes a letter; all must come back unchanged.
  const std::string save = "{\"a\": \"سلام +&=%'\", \"b\": \"" + std::string(200'000, 'x') + "\"}";
  ASSERT_EQ(Code("PlayerUpdateData", first,
                 {{"playerFullData", save + first.at("secretKey")},
                  {"avatarId", "2"},
                  {"activeSkin", "-1"},
                  {"attribution_network", "Organic"},
                  {"attribution", "{}"}}),
            0);

  // The server is closed before its database file is read, and the later checks then prove that
  // the save came from disk.
  server.reset();
  std::ostringstream stored;
  stored << std::ifstream(folder.Path() / "server/accounts.db").rdbuf();
  EXPECT_GT(stored.str().size(), save.size());
  // The upload ends with the player's key, yet the key must not be found in the file. On recovery
  // the save comes back with the recovered key at its end.
  EXPECT_EQ(stored.str().find(first.at("secretKey")), std::string::npos);
  server.emplace(Options());
  EXPECT_EQ(AskForCode(second), 10);
  ASSERT_EQ(AskForCode(second, kMobile, "1"), 0);
  const Json recovered = EnterCode(second, LastCode(), "1");
  // Compared inside EXPECT_TRUE so that a failure does not print two saves of 200,000 characters.
  EXPECT_TRUE(recovered["playerFullData"] == save + recovered["secretKey"].get<std::string>());
  EXPECT_EQ(recovered["playerId"].dump(), first.at("userId"));
  EXPECT_EQ(Account({{"userId", first.at("userId")}, {"secretKey", recovered["secretKey"]}})["mobile"], kMobile);
  EXPECT_EQ(Account(first)["avatarId"], 2);
  EXPECT_EQ(EnterCode(second, LastCode(), "1")["errorCode"], 9) << "a code serves once";
}

TEST_F(LocalServer, CodesExpireAndCannotBeGuessed) {
  const Fields player = NewPlayer();
  EXPECT_EQ(AskForCode(player, "08121234567"), 11);
  ASSERT_EQ(AskForCode(player), 0);
  EXPECT_EQ(AskForCode(player), 7);
  // These four wrong tries still count after the first code expires: the wrong try at the second
  // code is the fifth, and then even the right code is answered 13, until three days have passed.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(EnterCode(player, "wrong")["errorCode"], 9);
  now += 600;
  EXPECT_EQ(EnterCode(player, LastCode())["errorCode"], 7);
  ASSERT_EQ(AskForCode(player), 0);
  EXPECT_EQ(EnterCode(player, "wrong")["errorCode"], 9);
  EXPECT_EQ(EnterCode(player, LastCode())["errorCode"], 13);
  now += 3 * kDay;
  ASSERT_EQ(AskForCode(player), 0);
  EXPECT_EQ(EnterCode(player, LastCode())["errorCode"], 0);
}

TEST_F(LocalServer, BadFormsAreRefusedAndChangeNothing) {
  const Fields player = NewPlayer(), other = NewPlayer();
  const Json before = Account(player);
  // Each case overrides some of a valid player's fields. The twenty-digit gemCount is beyond 64
  // bits, "\xff" is not valid UTF-8, and the cost of -5 must not turn a payment into a gain.
  const std::tuple<std::string, Fields, int> cases[] = {
      {"PlayerLogin", {{"secretKey", other.at("secretKey")}}, 2},
      {"PlayerLogin", {{"userId", "1 OR 1=1"}}, 1},
      {"IAP_Check", {{"secretKey", "-1"}, {"product", "gems_small"}, {"tokenid", "a"}}, 2},
      {"IAP_Check", {{"product", "unknown"}, {"tokenid", "a"}}, 1},
      {"UpdatePlayerName", {{"nickName", "آب"}, {"avatarId", "1"}}, 11},
      {"UpdatePlayerName", {{"nickName", std::string(21, 'a')}, {"avatarId", "1"}}, 12},
      {"UpdatePlayerName", {{"nickName", "abc\xff"}, {"avatarId", "1"}}, 1},
      {"EnterReferralCode", {{"referralCode", before["referralCode"]}}, 5},
      {"ActivateSpecialItems-V2", {{"priceType", "Gem"}, {"cost", "-5"}}, 1},
      {"ActivateSpecialItems-V2", {{"priceType", "Gem"}, {"cost", "11"}}, 6},
      {"PlayerEarnedGem", {{"gemCount", "99999999999999999999"}}, 1},
      {"UpgradeStarCoinBooster", {}, 1},
      {"UpgradeStarCoinBooster", {{"boosterName", "capacity"}}, 6},
  };
  for (const auto& [path, fields, expected] : cases) EXPECT_EQ(Code(path, player, fields), expected) << path;
  // The clock has not moved, so the whole login answer can be compared, not just the balances.
  EXPECT_EQ(Account(player), before);

  server->SetOldestVersion(171);
  EXPECT_EQ(Code("PlayerLogin", player), 600);
  // Posts carry version 170, which is still too old here, so 503 shows that maintenance is
  // answered ahead of the version.
  server->SetMaintenance(true);
  EXPECT_EQ(Code("RegisterNewPlayer", {}), 503);
}

TEST_F(LocalServer, AReferralPaysBothOnceThePhoneIsConfirmed) {
  const Fields inviter = NewPlayer(), invited = NewPlayer();
  const Fields referral = {{"referralCode", Account(inviter)["referralCode"]}};
  EXPECT_EQ(Code("EnterReferralCode", invited, referral), 0);
  EXPECT_EQ(Code("EnterReferralCode", invited, referral), 6);
  EXPECT_EQ(Code("UpdatePlayerName", invited, {{"nickName", "علی رضا"}, {"avatarId", "3"}}), 0);
  // Entering the referral pays nothing by itself; both get their 500 when the invited player's
  // phone is confirmed.
  EXPECT_EQ(Account(inviter)["starCoins"], 0);
  AskForCode(invited);
  EXPECT_EQ(EnterCode(invited, LastCode())["starCoins"], 500);
  EXPECT_EQ(Account(inviter)["starCoins"], 500);
  // The real friends come first, then the stand-in ones that every player has.
  const Json friends = Post("GetFriendsList", inviter);
  EXPECT_EQ(friends["friendsList"][0],
            Json::parse(R"({"id": 2, "nickName": "علی رضا", "starCoins": 500, "avatarId": 3, "isRegistered": true})"));
  EXPECT_EQ(friends["friendsCount"], friends["friendsList"].size());
}

TEST_F(LocalServer, ExchangeDrawsOnAPoolThatRefillsAndFeedsTheBoards) {
  const Fields player = NewPlayer();
  EXPECT_EQ(Exchange(player, 10)["starCoins"], 70);
  // Ten coins gave 70, and the pool holds 500, so a thousand coins bring only the 430 that are
  // left.
  EXPECT_EQ(Exchange(player, 1000)["starCoins"], 500);
  now += 40;
  const Fields upgrade = {{"boosterName", "fillSpeed"}, {"money", "9000"}};
  EXPECT_EQ(Post("UpgradeStarCoinBooster", player, upgrade)["currentPointsFill"], 40);
  now += 10;
  // The first 40 seconds filled 40 points, one a second; after the upgrade 10 seconds add 20.
  EXPECT_EQ(Post("UpgradeStarCoinBooster", player, upgrade)["currentPointsFill"], 60);
  EXPECT_EQ(Code("UpgradeStarCoinBooster", player, upgrade), 6);
  // The first round draws the 60 points in the pool and the other eleven a full 500 each: 500 + 60
  // + 5,500 = 6,060. The next upgrade takes 6,000 and leaves 60, while the season board still
  // shows the 6,060 earned.
  for (int i = 0; i < 12; ++i, now += 1000) Exchange(player, 1000);
  EXPECT_EQ(Post("UpgradeStarCoinBooster", player, upgrade)["starCoins"], 60);
  EXPECT_EQ(Code("UpgradeStarCoinBooster", player, upgrade), 5);

  const auto board = [&](const std::string& name) { return Json::parse(Get("V1.0/RankingsCache/" + name))["Items"]; };
  EXPECT_EQ(board("MainRanking.json").back()["nickName"], "Player1");
  EXPECT_EQ(board("SeasonRanking.json")[3]["starCoins"], 6060);
  now += 30 * kDay;
  // A new season drops the player from its board, but the main board keeps the entry.
  EXPECT_EQ(board("SeasonRanking.json").size() + 1, board("MainRanking.json").size());
}

TEST_F(LocalServer, AnOrderIsCreditedOnceAndARepeatIsAnsweredAsTheFirstTime) {
  const Fields player = NewPlayer(), nobody = {{"userId", "-1"}, {"secretKey", "-1"}};
  const Json product = Post("IAP_GetShopDetails", nobody)["IABProducts"][0];
  const Fields order = {{"product", product["sku"]}, {"tokenid", "one"}};
  const Json first = Post("IAP_Check", player, order);
  EXPECT_EQ(first["gem"], 110);
  EXPECT_EQ(Post("PlayerEarnedGem", player, {{"gemCount", "1"}})["gem"], 111);
  // The repeat still says 110 gems although the player has 111 by now: the stored answer is given
  // again, and nothing is credited.
  EXPECT_EQ(Post("IAP_Check", player, order), first) << "the buyer whose answer was lost hears it again";
  // Google Play lowers a sku's case, and a store's console may not: one product either way.
  EXPECT_EQ(Post("IAP_Check", player, {{"product", "STARTER_Pack"}, {"tokenid", "one"}}), first);
  // A token belongs to its first buyer and product; with another of either it is refused.
  EXPECT_EQ(Code("IAP_Check", nobody, order), 7);
  EXPECT_EQ(Code("IAP_Check", player, {{"product", "gems_small"}, {"tokenid", "one"}}), 7);

  server->SetPaymentsUnknown(true);
  EXPECT_EQ(Code("IAP_Check", player, {{"product", product["sku"]}, {"tokenid", "unpaid"}}), 8);
  EXPECT_EQ(Post("IAP_Check", player, order), first) << "an order that was paid stays paid";
  server->SetPaymentsUnknown(false);
  // 111 + 4 = 115 proves that none of the repeats added gems.
  EXPECT_EQ(Post("PlayerEarnedGem", player, {{"gemCount", "4"}})["gem"], 115);
  EXPECT_EQ(Post("ActivateSpecialItems-V2", player, {{"priceType", "Gem"}, {"cost", "115"}})["gem"], 0);
  EXPECT_EQ(Post("IAP_Check", nobody, {{"product", product["sku"]}, {"tokenid", "two"}})["moneyValue"], 5000);
}

TEST_F(LocalServer, MissionsPayOnceAfterTheirCheck) {
  const Fields player = NewPlayer();
  const auto report = [&](const char* id, const char* entered = "") {
    return Code("PlayerMissionFinished-V3", player, {{"missionId", id}, {"code", entered}});
  };
  const auto claim = [&] { return Code("PlayerClaimMissionReward", player, {{"missionId", "1"}}); };
  EXPECT_EQ(claim(), 9);
  EXPECT_EQ(report("1"), 0);
  EXPECT_EQ(claim(), 7);
  now += 7 * kDay;
  EXPECT_EQ(claim(), 0);
  EXPECT_EQ(claim(), 6);
  EXPECT_EQ(Account(player)["gem"], 20);
  EXPECT_EQ(report("2", "1111"), 7);
  EXPECT_EQ(report("2", "2468"), 0);
  EXPECT_EQ(report("2", "2468"), 9);
  EXPECT_EQ(report("3"), 6);
  EXPECT_EQ(report("4"), 8);
  AskForCode(player);
  EnterCode(player, LastCode());
  EXPECT_EQ(report("4"), 0);

  const Json list = Post("GetMissionsList", player)["missionsList"];
  // The mission with a code counts as claimed once the right code is reported, with no separate
  // claim.
  EXPECT_EQ(list[1]["isClaimed"], true);
  EXPECT_FALSE(list[1].contains("code"));
  EXPECT_EQ(list[2]["isExpired"], true);
  EXPECT_EQ(list[3]["claimTimeRemaining"], 300);
}

TEST_F(LocalServer, APrizeTakesASignUpCoinsAndStock) {
  const Fields player = NewPlayer();
  const auto claim = [&](const char* id) { return Code("PlayerClaimLimitedReward", player, {{"rewardId", id}}); };
  const auto prize = [&] { return Post("GetLimitedRewardsList", player)["rewardsList"][0]; };
  EXPECT_EQ(claim("1"), 7);
  // The token is whatever follows the first equals sign of the link; the sign-up page must carry
  // it, and posting it back registers the player.
  const std::string link = Account(player)["vtRegisterLink"], token = link.substr(link.find('=') + 1);
  EXPECT_NE(Get(link).find(token), std::string::npos);
  Client().Post(kRoot + "SignUp.html", httplib::Params{{"token", token}});
  EXPECT_EQ(Post("CheckForSystemMission", player)["vtRegistered"], 1);

  EXPECT_EQ(claim("1"), 6);
  EXPECT_EQ(claim("3"), 9);
  // At one point a second, 500 seconds refill the pool, so four rounds earn 2,000, which the prize
  // takes in full.
  for (int i = 0; i < 4; ++i, now += 500) Exchange(player, 1000);
  EXPECT_EQ(claim("1"), 0);
  EXPECT_EQ(claim("1"), 8);
  EXPECT_EQ(Account(player)["starCoins"], 0);
  EXPECT_EQ(prize()["capacity"], 62);
  EXPECT_EQ(prize()["checkState"], 1);
  now += 600;
  EXPECT_EQ(prize()["checkState"], 3);
}

TEST_F(LocalServer, EveryAddressThatItGivesOutAnswers) {
  const Fields player = NewPlayer();
  const Json answers = {Post("GetNewsList", player), Post("GetMissionsList", player),
                        Post("GetLimitedRewardsList", player), Json::parse(Get("V1.0/RankingsCache/MainRanking.json"))};
  std::set<std::string> addresses;
  for (const Json& value : answers.flatten()) {
    if (value.dump().starts_with("\"https://")) addresses.insert(value.get<std::string>());
  }
  // Guards the loop below, which would pass without checking anything if no addresses were found.
  EXPECT_GT(addresses.size(), 3u);
  for (const std::string& address : addresses) EXPECT_NE(Get(address), "failed") << address;
  EXPECT_EQ(Get("V1.0/time.php"), std::to_string(now));
  EXPECT_NE(Get("Lottery_Winners.txt").find("\n۵. "), std::string::npos);
  // Stepping out of the pictures folder must not reach the content file beside it.
  EXPECT_EQ(Get("pictures/../content.yaml"), "failed");
}

TEST_F(LocalServer, ATakenPortOrBadContentStopsTheStart) {
  local_server::Options options = Options();
  // The fixture's server is still running and holds this port.
  options.port = std::stoi(server->Host().substr(server->Host().find(':') + 1));
  EXPECT_THROW(local_server::Server{options}, std::runtime_error);

  // Port 0 lets the system pick a free one, so that the port is no longer the cause and the
  // failure comes from the content, where an amount is a word.
  options.port = 0;
  options.contentFolder = folder.Path();
  std::ofstream(folder.Path() / "content.yaml") << "capacity: [{amount: many}]";
  EXPECT_ANY_THROW(local_server::Server{options});
}

}  // namespace
