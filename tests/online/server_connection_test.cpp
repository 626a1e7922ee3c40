/*
 * These tests check what a ServerConnection puts on the wire and how each request ends. A request
 * goes to the test server, its reply callbacks write words into heard, and Await hands those words
 * over while Take hands over the requests received. The forms are built from three sources: the
 * saved store, the device settings and the account given to the connection. Later tests cover the
 * failures, cancelling, and the attribution values that the upload carries and the app services
 * are told of.
 */
#include "online/server/server_connection.h"

#include "online/server/attribution.h"
#include "tests/online/online_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The connection works on this account and not on the one ServerManager holds. It keeps hold of
// the account rather than a copy, so gems and coins set inside a test appear in the next form. The
// account is declared first because members are built in that order.
struct Connection : test::OnlineStage {
  PlayerServerData account;
  ServerConnection to{account};
  ServerConnection::Reply reply{{this, [this](const std::string& text) { heard.push_back("answer " + text); }},
                                Say("failed")};
};

TEST_F(Connection, EveryFormHasItsFieldsInOrder) {
  Play();
  // Earns only the difference, so the money is 1234 whatever Play leaves in the wallet.
  Earn(1234 - static_cast<int>(Money()));
  // More than 32 bits can hold, so a form that narrowed the coins anywhere would show another
  // number.
  account.starCoins = 5'000'000'000;
  account.gem = 17;
  device.settings.market = platform::GameMarket::Myket;
  device.settings.packageId = "a.b";
  Store("USER_ID", "42");
  // The store keeps JSON text, hence the inner quotes, which must not reach the form. The
  // ampersand has to go out as %26, or the server would see the key end at "s".
  Store("SECRET_KEY", R"("s&k")");
  Store("MOBILE_STATE", "3");
  Store("CRYPTO_EARNED", "90");
  Store("PLAYER_AVATAR_ID", "6");
  // With no skin saved, the upload must send activeSkin=-1.
  SaveManager::RemoveKey(SaveManager::Player_Skin_Id);
  // Saves the tracker and the attribution text that end the upload's form.
  OnAttributionChanged({.network = "Organic"});

  struct Case {
    std::function<void()> send;
    std::string path;
    std::string form;  ///< Empty for a plain read. $T stands for the time's field and $S for the whole save.
  };
  const std::string common = "imei=" + device.id + "&gameVersion=170&market=Myket";
  const std::string identity = "&userId=42&secretKey=s%26k";
  const std::string player = common + "$T" + identity;
  const std::string coins = "&starCoins=5000000000";
  // Both helpers return a lambda that runs long after they have returned, so it copies its
  // argument; a reference to the parameter would dangle by then.
  const auto upgrade = [&](int power) {
    return [this, power] { to.UpgradeVantrelPower(VanrelPowerType{power}, reply); };
  };
  const auto spend = [&](CostType type) {
    return [this, type] { to.ActivateSpecialItems(20, type, "Avatar", "N = 2", reply); };
  };
  const std::string item = "&cost=20&itemType=Avatar&itemName=N+%3D+2";
  // The rows to watch are those that break the pattern. Registration has no identity yet, and
  // sends 220 and 0 although the player holds 1234 and 5000000000. The purchase check carries no
  // time field. Power 3 has no booster name, so that field is left out, while a spend of Money
  // keeps its priceType field but leaves it empty, with a localCount of 0. The rankings and the
  // lottery are plain files, read without a form.
  const Case cases[] = {
      {[&] { to.PlayerRegister(reply); }, "V1.0/RegisterNewPlayer.php",
       common + "$T&money=220&starCoins=0&mobileState=3"},
      {[&] { to.PlayerLogin(reply); }, "V1.0/PlayerLogin.php", player + "&mobileState=3&cryptoEarned=90"},
      {[&] { to.PlayerUpdateData(reply); }, "V1.0/PlayerUpdateData.php",
       player + "$S&money=1234&cryptoEarned=90&level=0&mapsCompleted=1&avatarId=6&activeSkin=-1&mobileState=3"
                "&attribution_network=Organic&attribution=%7B%22Tracker+network%22%3A+%22Organic%22%7D"},
      {[&] { to.PlayerProfileEdit("آ b", 4, reply); }, "V1.0/UpdatePlayerName.php",
       player + "&nickName=%D8%A2+b&avatarId=4"},
      {[&] { to.PlayerReferralCode("AB1", reply); }, "V1.0/EnterReferralCode.php", player + "&referralCode=AB1"},
      {[&] { to.PlayerPhoneCheck("0912", 2, 30, true, reply); }, "V1.0/EnterMobileNumber-V2.php",
       player + "&mobile=0912&gender=2&age=30&recover=1"},
      {[&] { to.PlayerPhoneRegister("007", false, reply); }, "V1.0/EnterMobileAuthCode-V2.php",
       player + "&authCode=007&recover=0"},
      {[&] { to.CheckForSystemMission(reply); }, "V1.0/CheckForSystemMission.php", player},
      {[&] { to.MainRanking(reply); }, "V1.0/RankingsCache/MainRanking.json", ""},
      {[&] { to.SeasonRanking(reply); }, "V1.0/RankingsCache/SeasonRanking.json", ""},
      {[&] { to.WinnerLottery(reply); }, "Lottery_Winners.txt", ""},
      {[&] { to.FriendsList(reply); }, "V1.0/GetFriendsList.php", player},
      {[&] { to.GetNewsList(reply); }, "V1.0/GetNewsList.php", player},
      {[&] { to.GetMissionsList(reply); }, "V1.0/GetMissionsList.php", player},
      {[&] { to.PlayerMissionFinished(8, "x", reply); }, "V1.0/PlayerMissionFinished-V3.php",
       player + "&missionId=8&code=x&money=1234" + coins},
      {[&] { to.PlayerClaimMissionReward(8, reply); }, "V1.0/PlayerClaimMissionReward.php",
       player + "&missionId=8&money=1234" + coins},
      {upgrade(0), "V1.0/UpgradeStarCoinBooster.php", player + "&boosterName=capacity&money=1234"},
      {upgrade(1), "V1.0/UpgradeStarCoinBooster.php", player + "&boosterName=fillSpeed&money=1234"},
      {upgrade(2), "V1.0/UpgradeStarCoinBooster.php", player + "&boosterName=pointsPerCrypto&money=1234"},
      {upgrade(3), "V1.0/UpgradeStarCoinBooster.php", player + "&money=1234"},
      {[&] { to.PlayerEarnedPoint(12, 1, reply); }, "V1.0/PlayerEarnedPoint.php", player + "&coins=12&mapIndex=1"},
      {[&] { to.PlayerEarnedGem(5, reply); }, "V1.0/PlayerEarnedGem.php", player + "&gemCount=5"},
      {spend(CostType::VantrelCoin), "V1.0/ActivateSpecialItems-V2.php",
       player + "&priceType=StarCoin&localCount=5000000000" + item},
      {spend(CostType::Gem), "V1.0/ActivateSpecialItems-V2.php", player + "&priceType=Gem&localCount=17" + item},
      {spend(CostType::Money), "V1.0/ActivateSpecialItems-V2.php", player + "&priceType=&localCount=0" + item},
      {[&] { to.IAB_ShopItemsDetailsResult(reply); }, "V1.0/IAP_GetShopDetails.php", player},
      {[&] { to.IAB_SendPurchaseResult("gems", "o1", reply); }, "V1.0/IAP_Check.php",
       common + identity + "&package=a.b&product=gems&tokenid=o1"},
      {[&] { to.GetLimitedRewardsList(reply); }, "V1.0/GetLimitedRewardsList.php", player},
      {[&] { to.PlayerClaimLimitedReward(9, reply); }, "V1.0/PlayerClaimLimitedReward.php",
       player + "&rewardId=9" + coins},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    std::string form = each.form;
    // Swaps a two-character mark for an ampersand and the field, and does nothing where the form
    // has no such mark, as in the plain reads.
    const auto fill = [&](const char* mark, const std::string& field) {
      if (const size_t at = form.find(mark); at != std::string::npos) form.replace(at, 2, "&" + field);
    };
    // Filled just before the send, because the time and the save are read when the form is made.
    // The field is the last three digits of the milliseconds: 1234567 gives ttoken=567.
    fill("$T", "ttoken=" + std::to_string(Time().UnixMilliseconds() % 1000));
    fill("$S", platform::EncodeForm({{"playerFullData", SaveManager::RawText()}}));
    each.send();
    EXPECT_THAT(Await(), ElementsAre("answer "));
    // Take empties the server's list, so the first request is the one this row sent.
    const auto asked = server.Take().at(0);
    EXPECT_EQ(asked.method, form.empty() ? "GET" : "POST");
    EXPECT_EQ(asked.path, "/Games/Pelmora/" + each.path);
    EXPECT_EQ(asked.body, form);
  }
}

/// A field of a form as the server reads it.
std::string FieldOf(const std::string& form, std::string_view name) {
  // The name counts only at the start of the form or right after an ampersand, so asking for "Id"
  // does not find "userId". In "a=1&b=x+y%26", the field b is found at 3, its value starts at 3 +
  // 3 = 6, and the result is "x y&". A missing field gives an empty text, the same as an empty
  // one.
  const std::string mark = fmt::format("{}=", name);
  size_t from = form.starts_with(mark) ? 0 : form.find("&" + mark);
  if (from == std::string::npos) return "";
  from += form[from] == '&' ? mark.size() + 1 : mark.size();
  std::string value;
  for (size_t at = from; at < form.size() && form[at] != '&'; ++at) {
    if (form[at] == '+') {
      value += ' ';
    } else if (form[at] == '%' && at + 2 < form.size()) {
      // Two hex digits make one byte, so a letter of several bytes is put together over several
      // rounds. The step of 2 and the loop's own step pass the whole escape; one cut off at the
      // end of the form is copied as it stands.
      value += static_cast<char>(std::stoi(form.substr(at + 1, 2), nullptr, 16));
      at += 2;
    } else {
      value += form[at];
    }
  }
  return value;
}

// A key kept beside the account's own may still open an account that the server holds, and the server keeps keys
// only as digests: the upload leaves each of them out, and carries the rest of the store as the device holds it.
TEST_F(Connection, TheUploadLeavesOutTheKeysKeptAsideAndCarriesAllElse) {
  Play();
  const std::string keptKeys[] = {SaveManager::SetAsideKey(SaveManager::SECRET_KEY),
                                  SaveManager::SetAsideKey(SaveManager::SECRET_KEY, 2),
                                  SaveManager::SetAsideKey(SaveManager::SECRET_KEY, 9)};
  Store("SECRET_KEY", R"("current")");
  Store(keptKeys[0], R"("kept-key")");
  Store(keptKeys[1], "1234");  // As a load sets aside a key that it cannot read.
  Store(keptKeys[2], R"(["a later game's"])");
  // Only copies of the secret key are held back. Other keys set aside, such as this user id, must
  // go up like the rest.
  Store(SaveManager::SetAsideKey(SaveManager::USER_ID), "3");
  Store(SaveManager::SetAsideKey(SaveManager::PLAYER_NAME), R"("Sara")");
  Store(SaveManager::SetAsideKey(SaveManager::GameData), R"({"kept-key": "SECRET_KEY_UNREADABLE"})");
  // The value above mentions a secret in its text, and this name merely begins like one. Both have
  // to be sent, so neither a search of the text nor a match on the start of a name would do for
  // choosing what to leave out.
  Store("SECRET_KEY_UNREADABLE_NOTE", R"("a key of its own")");
  // Read before the upload, as the measure for both the form and the store afterwards.
  const platform::Json held = device.store.Values();

  to.PlayerUpdateData(reply);
  EXPECT_THAT(Await(), ElementsAre("answer "));
  const std::optional<platform::Json> sent = platform::Json::Parse(FieldOf(server.Take().at(0).body, "playerFullData"));
  ASSERT_TRUE(sent && sent->As<platform::Json::Object>());
  size_t carried = 0;
  for (const auto& [key, value] : *held.As<platform::Json::Object>()) {
    SCOPED_TRACE(key);
    if (std::ranges::find(keptKeys, key) != std::end(keptKeys)) {
      EXPECT_EQ(sent->Find(key), nullptr);
    } else {
      ASSERT_NE(sent->Find(key), nullptr);
      EXPECT_EQ(*sent->Find(key), value);
      ++carried;
    }
  }
  // Each key carried was found above, so equal sizes mean that the upload added none of its own.
  EXPECT_EQ(sent->As<platform::Json::Object>()->size(), carried) << "and nothing more";
  EXPECT_EQ(*sent->Find(SaveManager::SECRET_KEY), platform::Json("current")) << "the server takes that out itself";
  // A second device on the same folder reads what was really written there. Leaving a key out of
  // the form must not remove it from the player's store.
  const platform::Device nextStart({.folder = device.folder});
  for (const std::string& key : keptKeys) {
    ASSERT_NE(nextStart.store.Find(key), nullptr) << "the device keeps " << key;
    EXPECT_EQ(*nextStart.store.Find(key), *held.Find(key));
  }
}

// Without Play there is no city and no saved identity, so the form falls back to -1 and 0. Reading
// a missing value must not write its default into the save.
TEST_F(Connection, AStrangerOutsideACitySendsTheDefaultsAndSavesNothing) {
  to.PlayerLogin(reply);
  Await();
  EXPECT_THAT(server.Take().at(0).body, testing::EndsWith("&userId=-1&secretKey=-1&mobileState=0&cryptoEarned=0"));
  EXPECT_FALSE(SaveManager::KeyExists(SaveManager::CryptoEarned));
}

TEST_F(Connection, EachKindOfFailureIsReportedOnce) {
  const test::ExpectedErrors expected;
  device.handset.isOnline = false;
  to.GetNewsList(reply);
  // Offline, the failure is told inside the call itself, before any waiting. The Await below then
  // finds the same single word, which shows that no second report follows.
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_THAT(Await(), ElementsAre("failed"));
  EXPECT_THAT(server.Take(), IsEmpty());
  device.handset.isOnline = true;

  // An answer arrives, but its handler throws. The request must then end as a failure, with the
  // exception logged, instead of bringing the game down.
  to.GetNewsList({{this, [] { throw std::runtime_error("unusable"); }}, Say("failed")});
  EXPECT_THAT(Await(), ElementsAre("failed"));

  server.AnswerWith({.body = "gone", .status = 404});
  to.GetNewsList(reply);
  EXPECT_THAT(Await(), ElementsAre("failed"));

  // With no certificate file the connection cannot be made. This comes last because every later
  // request would fail too.
  device.settings.caFile.clear();
  to.GetNewsList(reply);
  EXPECT_THAT(Await(), ElementsAre("failed"));

  // Only the handler's exception and the 404 are logged as errors. Being offline and lacking the
  // certificate file are told to the caller alone.
  EXPECT_THAT(expected.errors, ElementsAre(testing::HasSubstr("unusable"), " GetNewsList.php = NotFound 404"));
  EXPECT_FALSE(to.Connecting);
  EXPECT_FALSE(NetworkConnectionSystem::Cancelable());
}

// Six requests change something on the server, so dropping them halfway would leave the two sides
// apart. With only these under way, a cancel does nothing and does not even announce itself.
TEST_F(Connection, CancellingSparesTheUploadTheExchangeThePurchaseAndTheSpends) {
  Play();
  NetworkConnectionSystem::OnCanceledConnection().Add(Say("cancelled"));
  to.PlayerUpdateData(reply);
  to.PlayerEarnedPoint(1, 0, reply);
  to.IAB_SendPurchaseResult("gems", "o1", reply);
  to.ActivateSpecialItems(1, CostType::Gem, "Avatar", "1", reply);
  to.UpgradeVantrelPower(VanrelPowerType::Score, reply);
  to.PlayerClaimLimitedReward(1, reply);
  to.CanselConnection();
  EXPECT_THAT(heard, IsEmpty());

  to.MainRanking(reply);
  to.FriendsList(reply);
  to.CanselConnection();
  // Two reads are dropped but one cancellation is announced, and neither read reports a failure.
  // Emptying heard here leaves the Await below to count the six answers alone.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("cancelled"));
  EXPECT_FALSE(to.Connecting);
  EXPECT_EQ(Await(), std::vector<std::string>(6, "answer "));
}

TEST_F(Connection, TheAttributionTextEscapesItsValuesAndLeavesOutMissingOnes) {
  platform::AttributionData data;
  OnAttributionChanged(data);
  EXPECT_EQ(SaveManager::Load(SaveManager::ATTRIBUTION_DATA, ""), "{}");
  data.campaign = R"(a"b\)";
  data.advertisingId = "7";
  OnAttributionChanged(data);
  EXPECT_EQ(SaveManager::Load(SaveManager::ATTRIBUTION_DATA, ""), R"({"Campaign": "a\"b\\","ADID": "7"})");
  // The tracker is the network's name, and no network was given in either change.
  EXPECT_FALSE(SaveManager::KeyExists(SaveManager::ATTRIBUTION_TRACKER));
}

// Each value under its own label in the upload's text, its own user property and its own parameter of the event, in
// this order; a value that is missing is null to the app services and left out of the text.
TEST_F(Connection, TheAttributionNamesEveryValueForTheUploadAndTheAppServices) {
  using platform::AttributionData;
  using platform::Json;
  // Member pointers let one loop set any of the values by its row, so a new value needs only a new
  // row, in the place where it is reported.
  const struct {
    std::optional<std::string> AttributionData::*value;
    const char *given, *label, *userProperty, *parameter;
  } fields[] = {
      {&AttributionData::network, "Meta", "Tracker network", "Attribution_network", "Ad_network"},
      {&AttributionData::campaign, "spring", "Campaign", "Attribution_Campaign", "Campaign"},
      {&AttributionData::adGroup, "group 4", "Adgroup", "Attribution_Ad_group", "Ad_group"},
      {&AttributionData::creative, "banner", "Creative", "Attribution_Creative", "Creative"},
      {&AttributionData::trackerName, "Meta::spring", "Tracker name", "Attribution_Tracker_name", "Tracker_name"},
      {&AttributionData::trackerToken, "a1b2c3", "Tracker token", "Attribution_Tracker_token", "Tracker_token"},
      {&AttributionData::clickLabel, "click 9", "Click label", "Attribution_Click_label", "Click_label"},
      {&AttributionData::advertisingId, "0f0f", "ADID", "Attribution_Ad_id", "Ad_id"},
  };
  for (const int kept : {1, 2}) {  // Every value, then every other one from the first.
    SCOPED_TRACE(kept == 1 ? "every value" : "every other value");
    AttributionData data;
    std::vector<std::string> told;
    Json::Object parameters;
    std::string text;
    for (size_t i = 0; i < std::size(fields); ++i) {
      // With 1 the remainder is always 0 and every value is given. With 2 the rows 0, 2, 4 and 6
      // are given, so the network is present both times.
      const bool given = i % kept == 0;
      if (given) data.*fields[i].value = fields[i].given;
      const Json value = given ? Json(fields[i].given) : Json();
      told.push_back(
          Json(Json::Object{{"kind", "userProperty"}, {"name", fields[i].userProperty}, {"value", value}}).Text());
      parameters.emplace_back(fields[i].parameter, value);
      // Written without escaping, which holds only while the values in the table have no quotes or
      // backslashes. The comma goes before each entry but the first, whichever rows were left out.
      if (given) text += fmt::format("{}\"{}\": \"{}\"", text.empty() ? "" : ",", fields[i].label, fields[i].given);
    }
    // The event closes the list: eight user properties first, then this one report with all eight
    // parameters.
    told.push_back(
        Json(Json::Object{{"kind", "appEvent"}, {"name", "Attribution"}, {"parameters", parameters}}).Text());

    // Drops earlier reports, so that only those of this change are compared. The local heard below
    // hides the fixture's.
    device.reports.Take();
    OnAttributionChanged(data);
    std::vector<std::string> heard;
    for (const Json& report : device.reports.Take()) heard.push_back(report.Text());
    EXPECT_EQ(heard, told);
    EXPECT_EQ(SaveManager::Load(SaveManager::ATTRIBUTION_DATA, ""), "{" + text + "}");
    EXPECT_EQ(SaveManager::Load(SaveManager::ATTRIBUTION_TRACKER, ""), "Meta");
  }
}

}  // namespace
}  // namespace pelmora
