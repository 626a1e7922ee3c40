/*
 * These tests drive ServerManager from a small scene: an operation is called, the test server
 * answers, and the fixture's callbacks write what they are told into heard. Checked with it are
 * the panel, the toasts and dialogs, the account in ServerManager::PlayerServerData and the save.
 * Further tests cover unreadable answers, the timed upload and the recovery of an account. One
 * runs the manager against the local server from this project, and a last short one checks the
 * wrapping of lists as JSON.
 */
#include "online/server/server_manager.h"

#include "framework/toasts/toast_manager.h"
#include "local_server/server.h"
#include "online/server/json_helper.h"
#include "online/server/server_under_repair_dialog.h"
#include "tests/online/online_stage.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The panel and both dialogs start inactive, so when one is active a test knows that it was opened
// since.
constexpr const char* kServerObjects = R"(
  - name: Server
    ServerManager: {NewVersionDialog: /New, serverUnderMaintenanceDialog: /Repair, loadingPanel: /Panel,
                    animatedImage: /Panel, closeButtonObject: /Close}
  - {name: Panel, active: false, Rect: {size: 100}, VectorImage: {clip: spinner}}
  - {name: Close}
  - {name: New, active: false}
  - {name: Repair, active: false, ServerUnderRepairDialog: {}}
)";

// The scene is loaded after Play and the spinner's file, which its panel names. Every successful
// change of the account is heard as "loaded", whose place beside "done" is part of what the tests
// check.
struct Manager : test::OnlineStage {
  Manager() {
    Play();  // The upload tells of a city that has been played.
    assets.AddFile("spinner.json", R"({"v": "5.5.2", "fr": 30, "ip": 0, "op": 30, "w": 8, "h": 8, "layers": []})");
    Load(std::string(R"(
  - use: singletons
  - {name: Wallet, PropertiesManager: {}, ServiceRegister: {wakeOrder: -100, propertiesManager: .}})") +
         kServerObjects);
    manager = &Find<ServerManager>("Server");
    manager->OnPlayerDataLoaded.Add(Say("loaded"));
  }

  // The answer stays in force until the next call, so one call serves several requests sent in a
  // row.
  void Answer(std::string body) { server.AnswerWith({.body = std::move(body)}); }
  bool Shows(std::string_view path) { return Find(path).IsActive(); }
  // Takes the toasts away as it counts them, so each call tells only of those shown since the
  // last.
  static size_t NewToasts() { return ToastManager::instance->shown.Take().size(); }

  // Turns the plain done callback into one for any kind of record. What the record holds is
  // ignored, as these tests care only that it was delivered.
  template <class Record>
  ServerManager::OnRecord<Record> Done() {
    return {this, done};
  }

  Ref<ServerManager> manager;
  PlayerServerData& account = *ServerManager::PlayerServerData;
  Callback<> done = Say("done");
  Callback<> failed = Say("failed");
  Callback<int> refused{this, [this](int code) { heard.push_back(std::to_string(code)); }};
};

// Each operation runs three times: accepted, refused with code -1, and offline. The order of
// "loaded" and "done" matters to callers, since with "done" first they are told before the
// listeners of the account are.
TEST_F(Manager, EachOperationTellsItsThreeOutcomesInOrderAndHidesThePanel) {
  struct Case {
    const char* name;
    std::function<void()> send;
    bool showsPanel;
    std::string success, refusal, failure;  ///< What is heard, with "toast" last if one shows.
  };
  ServerManager& m = *manager;
  // Not all rows follow one pattern. The season's ranking and the lottery take even a refusal as
  // an answer, so both say "done". The upload stays silent when it fails, as no one is waiting for
  // it. A spend has no callback for failure and shows just a toast, while the prize reports being
  // offline to its refusal callback as code 0. The true passed to the "unseen" rows keeps the
  // panel and the toasts away.
  const Case cases[] = {
      {"register", [&] { m.PlayerRegister(Done<PlayerRegisterResult>(), refused, failed); }, false, "loaded done",
       "-1 toast", "failed"},
      {"login", [&] { m.PlayerLogin(Done<PlayerLoginResult>(), refused, failed); }, false, "loaded done", "-1 toast",
       "failed"},
      {"upload", [&] { m.PlayerUpdateData(); }, false, "loaded", "", ""},
      {"profile", [&] { m.PlayerProfileEdit("a", 1, done, refused, failed); }, true, "loaded done", "-1 toast",
       "failed toast"},
      {"referral", [&] { m.PlayerReferralCode("a", done, refused, failed); }, true, "done", "-1 toast", "failed toast"},
      {"phone",
       [&] {
         m.PlayerPhoneCheck("1", 1, 1, false, {this, done}, refused, failed);
       },
       true, "loaded done", "-1 toast", "failed toast"},
      {"code", [&] { m.PlayerPhoneRegister("1", false, done, refused, failed); }, true, "loaded done", "-1 toast",
       "failed toast"},
      {"sign-up", [&] { m.CheckSystemMission(Done<CheckForSystemMission>(), failed); }, true, "done loaded", "toast",
       "failed toast"},
      {"season", [&] { m.GetSeasonRanking(Done<SeasonRanking>(), refused, failed); }, true, "done", "done",
       "failed toast"},
      {"friends", [&] { m.GetFriendsList(Done<FriendsList>(), refused, failed); }, true, "done loaded", "-1 toast",
       "failed toast"},
      {"lottery", [&] { m.GetWinnerLottery(Done<std::string>(), refused, failed); }, false, "done", "done", "failed"},
      {"news", [&] { m.GetNewsList(Done<GetNewsListResult>(), failed, false); }, true, "done loaded", "toast",
       "failed toast"},
      {"unseen missions", [&] { m.MissionsList(Done<MissionsList>(), refused, failed, true); }, false, "loaded done",
       "-1", "failed"},
      {"finish", [&] { m.PlayerMissionFinished({}, "", Done<MissionStatus>(), refused, failed); }, true, "loaded done",
       "-1", "failed toast"},
      {"claim", [&] { m.PlayerClaimMissionReward({}, Done<MissionStatus>(), refused, failed); }, true, "loaded done",
       "-1 toast", "failed toast"},
      {"power", [&] { m.UpgradeVantrelPower({}, done, refused, failed); }, true, "loaded done", "-1 toast",
       "failed toast"},
      {"exchange", [&] { m.PlayerEarnedCrypto(1, 0, done, refused, failed); }, false, "loaded done", "-1 toast",
       "failed toast"},
      {"spend", [&] { m.ActivateSpecialItems(1, CostType::Gem, "", "", done, refused); }, true, "loaded done",
       "-1 toast", "toast"},
      {"gems", [&] { m.PlayerEarnedGem(1, done, Say("error")); }, true, "done loaded", "error toast", "toast"},
      {"catalogue", [&] { m.IAB_ShopItemsDetails(Done<IAB_ShopItemsDetailsResult>(), failed, false); }, true, "done",
       "toast", "failed toast"},
      {"purchase", [&] { m.IAB_SendPurchase("", "", Done<IAB_SendPurchaseResult>(), failed, refused); }, true,
       "done loaded", "-1", "failed toast"},
      // A refused list ends as a failure, so that a player frozen on the prize spot walks again.
      {"unseen prizes", [&] { m.GetLimitedRewardsList(Done<LimitedRewardList>(), failed, true); }, false, "done",
       "failed", "failed"},
      {"prizes", [&] { m.GetLimitedRewardsList(Done<LimitedRewardList>(), failed, false); }, true, "done",
       "failed toast", "failed toast"},
      {"prize", [&] { m.PlayerClaimLimitedReward(1, Done<ClaimLimitedReward>(), refused); }, true, "done loaded", "-1",
       "0 toast"},
  };
  // Joins the words with spaces and drops the first one; with nothing heard the result is an empty
  // text. The panel must be gone after every outcome, since one left open would cover the game.
  const auto outcome = [&] {
    std::string words;
    for (const std::string& word : Await()) words += " " + word;
    if (NewToasts() > 0) words += " toast";
    EXPECT_FALSE(Shows("Panel"));
    return words.erase(0, 1);
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Answer(R"({"success": true})");
    each.send();
    // Looked at before the wait, while the request is still under way, because any outcome hides
    // the panel again.
    EXPECT_EQ(Shows("Panel"), each.showsPanel);
    EXPECT_EQ(outcome(), each.success);

    Answer(R"({"success": false, "errorCode": -1})");
    each.send();
    EXPECT_EQ(outcome(), each.refusal);

    device.handset.isOnline = false;
    each.send();
    EXPECT_EQ(outcome(), each.failure);
    device.handset.isOnline = true;
  }
}

TEST_F(Manager, ALoginFillsTheAccountAndTheUploadLeavesWhatItDoesNotCarry) {
  // The coins need more than 32 bits, the price is a record within the record, and the unknown
  // field has to be passed over rather than fail the login.
  Answer(R"({"success": true, "nickName": "Ada", "starCoins": 5000000000, "gem": 3, "age": 30, "vtRegisterLink": "link",
             "mobileState": 4, "nextPointsCapacityPrice": {"price": 70, "type": "money"}, "unknown": [1]})");
  manager->PlayerLogin({}, {}, {});
  Await();
  EXPECT_EQ(account.nickName, "Ada");
  EXPECT_EQ(account.starCoins, 5'000'000'000);
  EXPECT_EQ(account.nextPointsCapacityPrice.price, 70);
  EXPECT_EQ(SaveManager::Load(SaveManager::MobileState, 0), 4);

  // An upload's answer brings only some fields. The gems change to 8, while the age and the link
  // keep what the login gave them.
  Answer(R"({"success": true, "gem": 8})");
  manager->PlayerUpdateData();
  Await();
  EXPECT_EQ(account.gem, 8);
  EXPECT_EQ(account.age, 30);
  EXPECT_EQ(account.vtRegisterLink, "link");
}

TEST_F(Manager, AnUnreadableAnswerFailsAndChangesNothing) {
  const test::ExpectedErrors expected;
  const std::string save = SaveManager::RawText();
  // Begins well and lacks its closing brace. Alone it is an answer cut short; the last two texts
  // complete it with an age that is a word and one beyond the 2147483647 of a 32-bit integer. The
  // 100000 open brackets must fail as well, rather than use up the stack.
  const std::string begun = R"({"success": true, "secretkey": "hush", "mobileState": 9, "gem": 1)";
  for (const std::string& text : {std::string(), std::string("<html>"), std::string("[]"), std::string(100'000, '['),
                                  begun, begun + R"(, "age": "x"})", begun + R"(, "age": 3000000000})"}) {
    Answer(text);
    manager->PlayerLogin(Done<PlayerLoginResult>(), refused, failed);
    manager->PlayerPhoneRegister("1", true, done, refused, failed);
    EXPECT_THAT(Await(), ElementsAre("failed", "failed")) << text.substr(0, 99);
    EXPECT_FALSE(Shows("Panel"));
  }
  // The fields before the bad one were readable, yet none may stay: a record is taken whole or not
  // at all. Otherwise the save would have mobileState 9 and the account one gem.
  EXPECT_EQ(SaveManager::RawText(), save);
  EXPECT_EQ(account.gem, 0);
  // A failed answer can hold the player's key, so the log must not quote it.
  EXPECT_THAT(expected.wholeLog, testing::Not(testing::HasSubstr("hush")));

  Answer("<html>");
  // The ranking differs from the login here: text it cannot read comes out as a refusal with code
  // -1, not as a failure.
  manager->GetMainRanking(Done<MainRanking>(), refused, failed);
  EXPECT_THAT(Await(), ElementsAre("-1"));
}

TEST_F(Manager, MaintenanceAndANewVersionHaveTheirDialogs) {
  // Sent through the upload, which is silent about other refusals but must still open this dialog.
  Answer(R"({"success": false, "errorCode": 600})");
  manager->PlayerUpdateData();
  Await();
  EXPECT_TRUE(Shows("New"));
  EXPECT_FALSE(Shows("Repair"));

  Answer(R"({"success": false, "errorCode": 503})");
  manager->PlayerRegister({}, refused, failed);
  // The caller hears the code as well as the player seeing the dialog, so a screen waiting for the
  // answer can let go.
  EXPECT_THAT(Await(), ElementsAre("503"));
  EXPECT_TRUE(Shows("Repair"));
  Find<ServerUnderRepairDialog>("Repair").OkButton();
  // The button's quit shows only once a frame has run.
  RunFrames(1);
  EXPECT_TRUE(world.HasQuit());
}

TEST_F(Manager, TheUploadNeedsAnAccountAndGoesOnAfterACancelAndWhileGameTimeStandsStill) {
  Answer(R"({"success": true})");
  // Game time stands still for the whole test, so the upload has to count real seconds, about 300
  // between two.
  Time().SetScale(0);
  ServerManager::LocalIp->iran = true;
  RunSeconds(301);
  ServerManager::LocalIp->iran = false;
  manager->PlayerLogin({}, {}, {});
  RunSeconds(301);
  // First the flag was set without a login, then there was a login without the flag. Neither 301
  // seconds brought an upload, and the one request is the login itself.
  EXPECT_THAT(server.Take(), SizeIs(1));

  ServerManager::LocalIp->iran = true;
  RunSeconds(300.05);
  EXPECT_THAT(server.Take(), IsEmpty());
  manager->GetFriendsList({}, refused, failed);
  manager->OnClickCanselConnection();
  EXPECT_FALSE(Shows("Panel"));
  RunSeconds(299);
  EXPECT_THAT(server.Take(), SizeIs(1));
  // The list was emptied just above, so this upload was sent in the last two seconds: the cancel
  // has not stopped the repeating.
  RunSeconds(2);
  EXPECT_EQ(server.Take().at(0).path, "/Games/Pelmora/V1.0/PlayerUpdateData.php");
}

TEST_F(Manager, OnlyARecoveryKeepsTheAccountAndRestarts) {
  // The restart loads this scene, so it has to exist before the recovery succeeds.
  assets.AddFile("scenes/splash_screen.yaml", "children: [{name: Splash}]");
  Answer(R"({"success": true, "playerId": 7, "gem": 5, "playerFullData": "{}"})");
  // Without recovery the phone is marked as confirmed, but the gems in the answer are not taken
  // over and no recovery data is kept.
  manager->PlayerPhoneRegister("1", false, done, refused, failed);
  Await();
  EXPECT_EQ(account.authDone, 1);
  EXPECT_EQ(account.gem, 0);
  EXPECT_FALSE(ServerManager::RecoveryData->has_value());

  // The same answer with recover set: the record is kept in RecoveryData, which outlives the
  // change of scene, and the game goes back to its splash screen.
  manager->PlayerPhoneRegister("1", true, done, refused, failed);
  Await();
  EXPECT_EQ(ServerManager::RecoveryData->value().playerId, 7);
  EXPECT_EQ(world.Service<engine::Scenes>().CurrentName(), "Splash Screen");
}

// The two sides share no code, so this is where they must agree.
TEST_F(Manager, UnderstandsTheStandInServer) {
  const test::TemporaryFolder folder;
  const local_server::Server standIn({.dataFolder = folder.Path(),
                                      .contentFolder = test::ShippedAssets() / "server",
                                      .sendCode = [](const std::string&, const std::string&) {}});
  // Both are needed: the host to reach this server, and its certificate, without which the
  // connection fails.
  device.settings.serverHost = standIn.Host();
  device.settings.caFile = standIn.CertificateFile();

  // Later requests read the player's identity from the save. Unless it is stored here they would
  // go out with -1 for both, and the server would not know the player.
  const auto keepIdentity = [](const PlayerRegisterResult& record) {
    SaveManager::Save(SaveManager::USER_ID, record.userId);
    SaveManager::Save(SaveManager::SECRET_KEY, record.secretkey);
  };
  manager->PlayerRegister({this, keepIdentity}, refused, failed);
  EXPECT_THAT(Await(), ElementsAre("loaded"));
  EXPECT_GT(account.pointsCapacity, 0);

  // Letters outside ASCII and a space have to survive the form, the server's store and the answer.
  manager->PlayerProfileEdit("آدا b", 2, {}, refused, failed);
  manager->PlayerEarnedGem(4, {}, failed);
  manager->PlayerUpdateData();
  EXPECT_THAT(Await(), ElementsAre("loaded", "loaded", "loaded"));
  const int64_t gems = account.gem;
  // Emptied so that whatever the login is found to have filled in must have come from the server.
  account = {};
  manager->PlayerLogin({}, refused, failed);
  EXPECT_THAT(Await(), ElementsAre("loaded"));
  EXPECT_EQ(account.nickName, "آدا b");
  EXPECT_EQ(account.gem, gems);
  // At least the 4 just earned; a new player may start with some already.
  EXPECT_GE(gems, 4);

  std::vector<size_t> sizes;
  // Takes a list of any record type and keeps its length. The answers may arrive in any order, so
  // the check asks only for six lists, none of them empty.
  const auto keep = [&](const auto& list) { sizes.push_back(list.size()); };
  manager->GetMainRanking({this, [&](const MainRanking& record) { keep(record.Items); }}, refused, failed);
  manager->GetSeasonRanking({this, [&](const SeasonRanking& record) { keep(record.Items); }}, refused, failed);
  manager->GetNewsList({this, [&](const GetNewsListResult& record) { keep(record.newsList); }}, failed, true);
  manager->MissionsList({this, [&](const MissionsList& record) { keep(record.missionsList); }}, refused, failed, true);
  manager->GetLimitedRewardsList({this, [&](const LimitedRewardList& record) { keep(record.rewardsList); }}, failed,
                                 true);
  manager->IAB_ShopItemsDetails({this, [&](const IAB_ShopItemsDetailsResult& record) { keep(record.IABProducts); }},
                                failed, true);
  Await();
  EXPECT_THAT(sizes, testing::AllOf(SizeIs(6), testing::Each(testing::Gt(0u))));
}

// A bare list is written as an object with the single field Items, and reading expects the same
// wrapping.
TEST(JsonHelper, WrapsAListInItems) {
  EXPECT_EQ(JsonHelper::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
  EXPECT_THAT(JsonHelper::FromJson<int>(R"({"Items": [3]})").value(), ElementsAre(3));
}

}  // namespace
}  // namespace pelmora
