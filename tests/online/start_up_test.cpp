#include "framework/shell/splash_screen_manager.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/shell/recovered_store.h"
#include "framework/shell/select_language_dialog.h"
#include "framework/toasts/toast_manager.h"
#include "game/progression/player_skins/player_skin_manager.h"
#include "game/progression/shop/shop_dialog_free_reward.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "online/profile/edit_name_dialog.h"
#include "online/registration/id_code_register_dialog.h"
#include "online/registration/phone_register_dialog.h"
#include "online/registration/rules_and_regulations_dialog.h"
#include "online/server/server_manager.h"
#include "online/store/in_app_market_service.h"
#include "tests/online/online_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRegistered =
    R"({"success": true, "errorCode": 0, "userId": 41, "secretkey": "s3cret", "referralCode": "AB12CD", "nickName": "Bahar"})";

/// The shipped start-up scene, talking to a scripted server.
struct StartUp : test::OnlineStage {
  StartUp() {
    // The game is the next scene; the film is left out, as on a second run.
    SaveManager::Save(SaveManager::ShowingFirstVideo, true);
    server.AnswerWith({.body = kRegistered});
  }

  /// A start of the app: what the last one kept is gone.
  void Begin(platform::GameMarket market = platform::GameMarket::GooglePlay) {
    device.settings.market = market;
    StartAgain();
    RunSeconds(3);  // The logo.
  }

  /// A start of a player of the Persian edition who has an account, through its login into play.
  void BeginAsReturningPersianPlayer() {
    SaveManager::Save(SaveManager::Local_IP_Data, LocalIp{.selected = true, .iran = true, .locale = "fa"});
    SaveManager::Save(SaveManager::USER_ID, 5);
    Begin();
    RunSeconds(3);
  }

  void StartAgain() {
    if (SplashScreenManager::current) {
      SplashScreenManager::current->Self().Destroy();
      RunFrames(1);
    }
    world.Service<engine::Scenes>().LoadNow("Splash Screen");
  }

  static bool Shows(std::string_view path) {
    const engine::Object* object = engine::World::Current().Root().Find(path);
    return object && object->IsActiveInScene();
  }

  void Choose(std::string_view language) {
    Find<engine::Toggle>(fmt::format("Language/Choose/Panel/Choices/{}", language)).SetOn(true);
    Find<SelectLanguageDialog>("Language").OnClickOpenQuestion();
    Find<SelectLanguageDialog>("Language").OnClickApplyLanguage();
  }

  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& request : server.Take()) paths.push_back(request.path.substr(request.path.rfind('/') + 1));
    return paths;
  }

  std::string Scene() { return world.Service<engine::Scenes>().CurrentName(); }

  RulesAndRegulationsDialog& Terms() { return Find<RulesAndRegulationsDialog>("Terms"); }

  /// The start-up scene, loaded again by a recovery that brings back the account `playerId` with the key "new-key"
  /// and `store` for the server's copy of its save.
  void RecoverWithNewKey(int playerId, std::string store) {
    PhoneRegisteredResult answer;
    answer.playerId = playerId;
    answer.secretKey = "new-key";
    answer.playerFullData = std::move(store);
    *PhoneRegisterDialog::PlayerAccountRecovery = true;
    *ServerManager::RecoveryData = answer;
    world.Service<engine::Scenes>().LoadNow("Splash Screen");
  }

  /// The account's keys as the next start finds them: the one played with, then each place beside it.
  std::vector<std::string> AccountAsKept(SaveManager::Key key) const {
    const platform::Device nextStart({.folder = device.folder});
    std::vector<std::string> kept;
    for (int nth = 0; nth <= SaveManager::kMostSetAside; ++nth) {
      const platform::Json* value =
          nextStart.store.Find(nth == 0 ? std::string(key) : SaveManager::SetAsideKey(key, nth));
      kept.push_back(value ? value->Text() : "-");
    }
    return kept;
  }

  /// In play, the player takes back by its number an account that the server answers with `account`; then the
  /// start-up scene that the answer loads wakes. Later requests are answered as a registration.
  void RecoverByPhone(const std::string& account) {
    constexpr std::string_view kPanel = "/Phone Register/Dialog/Panel/";
    auto& phone = Find<PhoneRegisterDialog>("/Phone Register");
    phone.OpenDialog();
    Find<engine::TextInput>(fmt::format("{}Phone/Number", kPanel)).SetText("09121234567");
    Find<engine::Toggle>(fmt::format("{}Phone/Gender/Man", kPanel)).SetOn(true);
    Find<engine::Slider>(fmt::format("{}Phone/Age Slider", kPanel)).SetValue(30);
    server.AnswerWith({.body = R"({"success": true, "remainingTime": 120})"});
    phone.OnClickCheckPhone(1);
    RunSeconds(0.1);
    Find<engine::TextInput>(fmt::format("{}Code/Entry", kPanel)).SetText("12345");
    server.AnswerWith({.body = account});
    phone.OnClickCheckCode();
    RunSeconds(0.1);
    server.AnswerWith({.body = kRegistered});
    RunFrames(2);
  }
};

TEST_F(StartUp, EnglishNeedsNoAccountAndPersianAgreesToTheTermsAndRegisters) {
  Begin();
  EXPECT_TRUE(Shows("Language/Choose"));
  Choose("English");
  RunSeconds(3);
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_FALSE(ServerManager::LocalIp->iran);
  EXPECT_FALSE(SaveManager::Load(SaveManager::Local_IP_Data, LocalIp{}).iran);
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);
  EXPECT_THAT(Paths(), testing::Each(testing::Eq("IAP_GetShopDetails.php")));  // The catalogue, in each scene.

  SaveManager::RemoveKey(SaveManager::Local_IP_Data);
  Begin();
  Choose("Persian");
  RunFrames(2);
  EXPECT_EQ(Service<engine::Localization>().Selected(), engine::Locale::fa);
  ASSERT_TRUE(Shows("Terms/Dialog"));
  Terms().OnClickAgreeRR();
  EXPECT_TRUE(Shows("Terms/Dialog/Panel/Hint"));
  EXPECT_TRUE(Shows("Terms/Dialog"));
  Terms().OnClickCheckBox();
  EXPECT_FALSE(Shows("Terms/Dialog/Panel/Hint"));
  Terms().OnClickAgreeRR();
  RunSeconds(3);
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_THAT(Paths(), testing::Contains("RegisterNewPlayer.php"));
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 41);
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "s3cret");
  EXPECT_EQ(SaveManager::Load(SaveManager::ReferralCode, ""), "AB12CD");
  EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "Bahar");
  EXPECT_TRUE(
      Find<IDCodeRegisterDialog>("/Referral").IsOpen());  // The game offers a new player the referral code, once.
  EXPECT_FALSE(SplashScreenManager::current->IsFirstLogin());

  // A later start logs in, in the language stored, and asks nothing.
  Begin();
  EXPECT_FALSE(Shows("Language/Choose"));
  RunSeconds(3);
  EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
  EXPECT_EQ(Scene(), "GamePlay 1");
}

TEST_F(StartUp, AStoreOfIranTakesPersianWithoutAskingAndARefusalOrNoConnectionWaitsForRetry) {
  Begin(platform::GameMarket::Bazaar);
  EXPECT_FALSE(Shows("Language/Choose"));
  EXPECT_TRUE(SaveManager::Load(SaveManager::Local_IP_Data, LocalIp{}).iran);
  ASSERT_TRUE(Shows("Terms/Dialog"));

  device.handset.isOnline = false;
  Terms().OnClickCheckBox();
  Terms().OnClickAgreeRR();
  EXPECT_TRUE(Shows("Start/Panel/Foot/Retry"));
  EXPECT_FALSE(Shows("Start/Panel/Foot/Progress Bar"));

  EXPECT_TRUE(Shows("Start/Panel/Foot/Retry/Offline"));
  EXPECT_FALSE(Shows("Start/Panel/Foot/Retry/New Account"));

  device.handset.isOnline = true;
  server.AnswerWith({.body = R"({"success": false, "errorCode": 4})"});
  Find<SplashScreenManager>("Start").PlayerEnterConnection();
  RunSeconds(3);
  EXPECT_TRUE(Shows("Start/Panel/Foot/Retry"));
  EXPECT_TRUE(Shows("Start/Panel/Foot/Retry/Refused"));
  EXPECT_FALSE(Shows("Start/Panel/Foot/Retry/Offline"));
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), -1);

  server.AnswerWith({.body = kRegistered});
  Find<SplashScreenManager>("Start").PlayerEnterConnection();
  RunSeconds(3);
  EXPECT_EQ(Scene(), "GamePlay 1");
}

// A login that the server refuses with a code of its own is not the device's connection: the player is told that the
// account was not accepted, and may try again or play on with a new account. The new account takes the place of the
// old in the store, and the old goes beside it, never over an account kept there before.
TEST_F(StartUp, ARefusedLoginIsToldApartFromNoConnectionAndANewAccountKeepsTheOldBesideIt) {
  const auto refusal = [](int code) { return fmt::format(R"({{"success": false, "errorCode": {}}})", code); };
  SaveManager::Save(SaveManager::Local_IP_Data, LocalIp{.selected = true, .iran = true, .locale = "fa"});
  SaveManager::Save(SaveManager::USER_ID, 5);
  SaveManager::Save(SaveManager::SECRET_KEY, "old-key");
  SaveManager::Save(SaveManager::ReferralCode, "OLD123");
  SaveManager::Save(SaveManager::PLAYER_NAME, "Bahar");
  SaveManager::Save(SaveManager::SetAsideKey(SaveManager::USER_ID), "an earlier id");
  SaveManager::Save(SaveManager::PendingPurchases,
                    std::vector{MarketPurchase{.orderId = "GPA.7", .productId = "gems_50"}});

  const struct {
    test::HttpsServer::Answer answer;
    bool refused;
    const char* dialog;
  } cases[] = {
      {{.body = refusal(2)}, true, nullptr},
      {{.body = refusal(1)}, true, nullptr},
      {{.body = refusal(99)}, true, nullptr},
      {{.body = refusal(503)}, false, "/Server/Maintenance"},
      {{.body = refusal(600)}, false, "/Server/New Version"},
      {{.status = 500}, false, nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.answer.body.empty() ? "no answer" : each.answer.body);
    std::optional<test::ExpectedErrors> failedRequests;  // An answer that is no answer is logged as an error.
    if (each.answer.status != 200) failedRequests.emplace();
    server.AnswerWith(each.answer);
    Begin(platform::GameMarket::Bazaar);
    RunSeconds(3);
    EXPECT_EQ(Scene(), "Splash Screen");
    EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
    EXPECT_TRUE(Shows("Start/Panel/Foot/Retry/Button")) << "the retry stays";
    EXPECT_EQ(Shows("Start/Panel/Foot/Retry/Refused"), each.refused);
    EXPECT_EQ(Shows("Start/Panel/Foot/Retry/New Account"), each.refused);
    EXPECT_EQ(Shows("Start/Panel/Foot/Retry/Offline"), !each.refused);
    if (each.dialog) {
      EXPECT_TRUE(Shows(each.dialog));
    }
    EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 5) << "nothing is saved";
    EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "old-key");
  }

  // Refused, the player chooses a new account: it is registered as at a first start, and the game goes on.
  server.AnswerWith({.body = refusal(2)});
  Begin(platform::GameMarket::Bazaar);
  RunSeconds(3);
  ASSERT_TRUE(Shows("Start/Panel/Foot/Retry/New Account"));
  server.Take();
  server.AnswerWith({.body = kRegistered});
  Find<SplashScreenManager>("Start").OnClickNewAccount();
  EXPECT_FALSE(Shows("Start/Panel/Foot/Retry"));
  EXPECT_THAT(SaveManager::Load(SaveManager::PendingPurchases, std::vector<MarketPurchase>{}), testing::SizeIs(1))
      << "the purchase that waits for the server's check stays for the new account";
  RunSeconds(3);
  EXPECT_THAT(Paths(), testing::Contains("RegisterNewPlayer.php"));
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_TRUE(Find<IDCodeRegisterDialog>("/Referral").IsOpen()) << "a new player is offered the referral code";
  const auto aside = [](SaveManager::Key key, int nth) {
    return SaveManager::Load<platform::Json>(SaveManager::SetAsideKey(key, nth)).Text();
  };
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 41);
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "s3cret");
  EXPECT_EQ(aside(SaveManager::USER_ID, 1), R"("an earlier id")");
  EXPECT_EQ(aside(SaveManager::USER_ID, 2), "5");
  EXPECT_EQ(aside(SaveManager::SECRET_KEY, 1), R"("old-key")");
  EXPECT_EQ(aside(SaveManager::ReferralCode, 1), R"("OLD123")");
  EXPECT_EQ(aside(SaveManager::PLAYER_NAME, 1), R"("Bahar")");

  // Refused again later, the second account goes beside the first.
  server.AnswerWith({.body = refusal(2)});
  Begin(platform::GameMarket::Bazaar);
  RunSeconds(3);
  server.AnswerWith({.body = R"({"success": true, "errorCode": 0, "userId": 42, "secretkey": "third",
      "referralCode": "EF34GH", "nickName": "Sara"})"});
  Find<SplashScreenManager>("Start").OnClickNewAccount();
  RunSeconds(3);
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 42);
  EXPECT_EQ(aside(SaveManager::USER_ID, 2), "5");
  EXPECT_EQ(aside(SaveManager::USER_ID, 3), "41");
  EXPECT_EQ(aside(SaveManager::SECRET_KEY, 1), R"("old-key")");
  EXPECT_EQ(aside(SaveManager::SECRET_KEY, 2), R"("s3cret")");

  // With every place beside the key taken, no new account is registered, for it would write over the one kept.
  for (int nth = 3; nth <= SaveManager::kMostSetAside; ++nth) {
    SaveManager::Save(SaveManager::SetAsideKey(SaveManager::SECRET_KEY, nth), fmt::format("key {}", nth));
  }
  server.AnswerWith({.body = refusal(2)});
  Begin(platform::GameMarket::Bazaar);
  RunSeconds(3);
  server.Take();
  server.AnswerWith({.body = kRegistered});
  Find<SplashScreenManager>("Start").OnClickNewAccount();
  RunSeconds(3);
  EXPECT_THAT(Paths(), testing::Not(testing::Contains("RegisterNewPlayer.php")));
  EXPECT_TRUE(Shows("Start/Panel/Foot/Retry/Refused"));
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "third");
  EXPECT_EQ(aside(SaveManager::USER_ID, 4), "null") << "nothing of the account is kept without the rest";
}

// A user id that cannot be read leaves the start-up to register a new player, as a first start does; the account
// that the device held is kept beside the new one, the key with it.
TEST_F(StartUp, AUserIdThatCannotBeReadRegistersAnewAndKeepsTheOldAccountBesideTheNew) {
  SaveManager::Save(SaveManager::Local_IP_Data, LocalIp{.selected = true, .iran = true, .locale = "fa"});
  for (const char* id : {R"("one")", "[1]", "true", R"({"id": 1})"}) {
    SCOPED_TRACE(id);
    for (const std::string_view key : {"USER_ID", "SECRET_KEY", "REFERRAL_CODE", "PLAYER_NAME"}) {
      for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth)
        SaveManager::RemoveKey(SaveManager::SetAsideKey(key, nth));
    }
    SaveManager::Save(SaveManager::USER_ID, *platform::Json::Parse(id));
    SaveManager::Save(SaveManager::SECRET_KEY, "old-key");
    SaveManager::Save(SaveManager::ReferralCode, "OLD123");
    Begin(platform::GameMarket::Bazaar);
    ASSERT_TRUE(Shows("Terms/Dialog"));
    Terms().OnClickCheckBox();
    Terms().OnClickAgreeRR();
    RunSeconds(3);
    EXPECT_EQ(Scene(), "GamePlay 1");
    EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "s3cret");
    EXPECT_EQ(SaveManager::Load<platform::Json>(SaveManager::SetAsideKey(SaveManager::USER_ID)),
              *platform::Json::Parse(id));
    EXPECT_EQ(SaveManager::Load(SaveManager::SetAsideKey(SaveManager::SECRET_KEY), ""), "old-key");
    EXPECT_EQ(SaveManager::Load(SaveManager::SetAsideKey(SaveManager::ReferralCode), ""), "OLD123");
    EXPECT_FALSE(SaveManager::KeyExists(SaveManager::SetAsideKey(SaveManager::USER_ID, 2)))
        << "the default is not kept";
  }
}

// A build for a store of Iran is the Persian edition, whatever the stored language says; on Google Play a record
// that cannot be read whole takes the edition of the language that it names.
TEST_F(StartUp, TheEditionOfAStoredLanguageThatCannotBeReadWholeFollowsTheBuildOrTheLanguage) {
  const struct {
    platform::GameMarket market;
    const char* stored;
    bool iran;
  } cases[] = {
      {platform::GameMarket::Bazaar, R"({"selected": true, "iran": "yes", "locale": "fa"})", true},
      {platform::GameMarket::Myket, R"({"selected": true, "iran": false, "locale": "en"})", true},
      {platform::GameMarket::GooglePlay, R"({"selected": true, "iran": "yes", "locale": "fa"})", true},
      {platform::GameMarket::GooglePlay, R"({"selected": true, "iran": [1], "locale": "en"})", false},
  };
  SaveManager::Save(SaveManager::USER_ID, 5);
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(each.market), each.stored));
    SaveManager::Save(SaveManager::Local_IP_Data, *platform::Json::Parse(each.stored));
    server.Take();
    Begin(each.market);
    RunSeconds(3);
    EXPECT_EQ(Scene(), "GamePlay 1");
    EXPECT_EQ(ServerManager::LocalIp->iran, each.iran);
    EXPECT_EQ(SaveManager::Load(SaveManager::Local_IP_Data, LocalIp{}).iran, each.iran) << "and so at every start";
    EXPECT_EQ(Service<engine::Localization>().Selected(), each.iran ? engine::Locale::fa : engine::Locale::en);
    EXPECT_EQ(testing::Value(Paths(), testing::Contains("PlayerLogin.php")), each.iran);
  }
}

// The recovery's answer comes back after the connection dropped in play, when the offline dialog has stopped game
// time: the start-up scene that it loads must still run its logo and ask for the connection by its own retry.
TEST_F(StartUp, ARecoveryThatReturnsWhileGameTimeStandsStillWaitsForRetryAndGoesOn) {
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  device.handset.isOnline = false;
  RunSeconds(1);
  ASSERT_EQ(Time().Scale(), 0);
  server.Take();

  PhoneRegisteredResult answer;
  answer.playerId = 77;
  answer.secretKey = "new-key";
  answer.money = 999;
  *PhoneRegisterDialog::PlayerAccountRecovery = true;
  *ServerManager::RecoveryData = answer;
  world.Service<engine::Scenes>().LoadNow("Splash Screen");
  // The scene's own copy carries out the recovery; the first one, kept from the start of the app, stays idle.
  Ref<SplashScreenManager> copy;
  world.Root().ForEachBelow([&](engine::Object& object) {
    if (auto* manager = object.TryGet<SplashScreenManager>(); manager && manager != SplashScreenManager::current) {
      copy = *manager;
    }
  });
  ASSERT_TRUE(copy);
  RunSeconds(4);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_TRUE(copy->Self().Find("Panel/Foot/Retry")->IsActiveInScene());
  EXPECT_THAT(Paths(), IsEmpty());

  device.handset.isOnline = true;
  copy->PlayerEnterConnection();
  RunSeconds(3);
  EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 77);
  EXPECT_FALSE(Find("/Offline/Dialog").IsActive());
  EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(StartUp, ThePanelWaitsForTheBarAndTheLoadAndThePicturesTakeTurns) {
  SaveManager::Save(SaveManager::Local_IP_Data, LocalIp{.selected = true, .locale = "en"});
  std::vector<const engine::Sprite*> shown;
  for (const int stored : {0, 1, 2, 7, 0}) {
    if (stored == 7) device.preferences.SetInt(SplashScreenManager::SplashScreenIndexKey, 7);
    StartAgain();
    shown.push_back(Find<engine::Image>("Start/Panel/Picture").ShownSprite());
  }
  const auto picture = [&](int n) { return assets.Load<engine::Sprite>(fmt::format("pictures/splash_{}", n)).Get(); };
  EXPECT_THAT(shown, ElementsAre(picture(1), picture(2), picture(3), picture(3), picture(1)));

  // The bar's first half takes at least half a second; the game loads within the frame.
  RunSeconds(2.6);
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_TRUE(SplashScreenManager::current->IsShowingPanel());
  RunSeconds(2.5);
  EXPECT_FALSE(SplashScreenManager::current->IsShowingPanel());
}

TEST_F(StartUp, ARecoveryReplacesTheSaveInOneCommitOrKeepsTheAccountAlone) {
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  server.Take();

  // The recovered store: another device's, with its steps.
  PhoneRegisteredResult answer;
  answer.playerId = 77;
  answer.secretKey = "new-key";
  answer.money = 999;
  answer.playerFullData = R"({"USER_ID": 77, "SHOWING_FIRST_VIDEO": true, "Local_IP_Data": {"selected": true,
      "iran": true, "locale": "fa"}, "GAME_DATA": {"activeCityId": 0, "mapData": [{"id": 0, "buildingCompletedCount": 4,
      "playerXp": 40}]}, "A_LATER_GAMES_KEY": {"any": "thing"}})";
  *PhoneRegisterDialog::PlayerAccountRecovery = true;
  *ServerManager::RecoveryData = answer;
  world.Service<engine::Scenes>().LoadNow("Splash Screen");
  RunFrames(2);
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 77);
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "new-key");
  RunSeconds(12);
  EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
  RunSeconds(3);
  ASSERT_EQ(Scene(), "GamePlay 1");
  EXPECT_EQ(GameDataLoader::current->currentMapData->buildingCompletedCount, 4);
  RunSeconds(70);  // Past a timed save: what the old game had must not come back.
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 77);
  EXPECT_EQ(GameDataLoader::Record().mapData.at(0)->buildingCompletedCount, 4);
  EXPECT_TRUE(SaveManager::KeyExists("A_LATER_GAMES_KEY")) << "a newer game's key comes over as it is";

  // A store that is not one: only the account and the first city's money come back.
  answer.playerId = 78;
  answer.playerFullData = "[1, 2]";
  *ServerManager::RecoveryData = answer;
  world.Service<engine::Scenes>().LoadNow("Splash Screen");
  RunFrames(2);
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 78);
  EXPECT_EQ(SaveManager::Load("PLAYER_PROPERTIES0", PropertiesManager::PropertyData{}).money, 999);
  EXPECT_EQ(ServerManager::PlayerServerData->secretkey, "new-key");
  RunSeconds(6);
  EXPECT_EQ(Scene(), "GamePlay 1");
}

// A purchase that waits for the server's check was paid on this device: a recovery takes it along, by its order id,
// whether it brings a whole store or only the account, and the recovered account has it checked.
TEST_F(StartUp, ARecoveryKeepsThePurchasesPaidOnTheDeviceAndHasThemCheckedUnderTheRecoveredAccount) {
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  const auto purchase = [](const char* orderId) {
    return MarketPurchase{.orderId = orderId, .productId = "gems_50", .marketType = "GooglePlay"};
  };
  const auto orderIds = [](const std::vector<MarketPurchase>& purchases) {
    std::vector<std::string> ids;
    for (const MarketPurchase& each : purchases) ids.push_back(each.orderId);
    return ids;
  };
  // What the game scene asked the server to check, and for whom.
  const auto checked = [this] {
    std::vector<std::string> forms;
    for (const auto& request : server.Take()) {
      if (!request.path.ends_with("IAP_Check.php")) continue;
      const auto field = [&](std::string_view name) {
        const std::string mark = fmt::format("&{}=", name);
        const size_t from = request.body.find(mark) + mark.size();
        return request.body.substr(from, request.body.find('&', from) - from);
      };
      forms.push_back(field("tokenid") + " for " + field("userId"));
    }
    return forms;
  };

  const struct {
    const char* what;
    std::string store;
    int playerId;
    std::vector<std::string> kept;
  } cases[] = {
      {"a whole store, which holds purchases of its own",
       R"({"USER_ID": 77, "SHOWING_FIRST_VIDEO": true, "Local_IP_Data": {"selected": true, "iran": true,
           "locale": "fa"}, "PENDING_PURCHASES": [{"orderId": "GPA.both", "productId": "gems_50"},
           {"orderId": "GPA.there", "productId": "gems_50"}]})",
       77,
       {"GPA.both", "GPA.there", "GPA.here"}},
      {"the account alone", "", 78, {"GPA.both", "GPA.here"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    SaveManager::Save(SaveManager::PendingPurchases, std::vector{purchase("GPA.both"), purchase("GPA.here")});
    server.Take();
    RecoverWithNewKey(each.playerId, each.store);
    RunFrames(2);
    EXPECT_THAT(orderIds(InAppMarketService::KeptPurchases()), testing::ElementsAreArray(each.kept));
    RunSeconds(15);
    ASSERT_EQ(Scene(), "GamePlay 1");
    std::vector<std::string> expected;
    for (const std::string& id : each.kept) expected.push_back(fmt::format("{} for {}", id, each.playerId));
    EXPECT_THAT(checked(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(InAppMarketService::KeptPurchases(), IsEmpty()) << "each was accepted, and granted";
    RunSeconds(70);
    EXPECT_THAT(checked(), IsEmpty()) << "and none is checked again";
  }
}

// The accounts that this device keeps beside its own stay with it through a recovery, each id with its key at one
// place, and none is written over: what the server kept of the recovered account's places (without their keys, which
// an upload leaves out) stays as it is. The account that the device played with is kept beside the recovered one.
TEST_F(StartUp, ARecoveryOfEitherKindKeepsTheAccountsThatTheDeviceKeptAsideAndWritesOverNone) {
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  constexpr SaveManager::Key kAccount[] = {SaveManager::USER_ID, SaveManager::SECRET_KEY, SaveManager::ReferralCode,
                                           SaveManager::PLAYER_NAME};
  // The device: its own account, an older one beside it, and a key that a load could not read, kept alone.
  const auto keptOnTheDevice = [&] {
    SaveManager::SaveTogether([&] {
      for (const SaveManager::Key key : kAccount) {
        for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth)
          SaveManager::RemoveKey(SaveManager::SetAsideKey(key, nth));
      }
      SaveManager::Save(SaveManager::USER_ID, 5);
      SaveManager::Save(SaveManager::SECRET_KEY, "own-key");
      SaveManager::Save(SaveManager::ReferralCode, "OWN1");
      SaveManager::Save(SaveManager::PLAYER_NAME, "Bahar");
      SaveManager::Save(SaveManager::SetAsideKey(SaveManager::USER_ID), 3);
      SaveManager::Save(SaveManager::SetAsideKey(SaveManager::SECRET_KEY), "kept-key");
      SaveManager::Save(SaveManager::SetAsideKey(SaveManager::ReferralCode), "OLD1");
      SaveManager::Save(SaveManager::SetAsideKey(SaveManager::PLAYER_NAME), "Sara");
      SaveManager::Save(SaveManager::SetAsideKey(SaveManager::SECRET_KEY, 2), 1234);
    });
  };
  // The recovered account's store: it kept another account beside its own, and this device's older one, both as an
  // upload leaves them.
  const std::string wholeStore = R"({"USER_ID": 77, "SECRET_KEY": "new-key", "SHOWING_FIRST_VIDEO": true,
      "Local_IP_Data": {"selected": true, "iran": true, "locale": "fa"},
      "USER_ID_UNREADABLE": 9, "REFERRAL_CODE_UNREADABLE": "THEIR1", "PLAYER_NAME_UNREADABLE": "Ali",
      "USER_ID_UNREADABLE_2": 3, "REFERRAL_CODE_UNREADABLE_2": "OLD1", "PLAYER_NAME_UNREADABLE_2": "Sara"})";

  using Kept = std::vector<std::string>;
  const struct {
    const char* what;
    std::string store;
    int playerId;
    Kept ids, keys, codes, names;  ///< In play, then at each place beside it; "-" where there is nothing.
  } cases[] = {
      {"a whole store", wholeStore, 77, Kept{"77", "9", "3", "-", "5", "-"},
       Kept{R"("new-key")", "-", R"("kept-key")", "1234", R"("own-key")", "-"},
       Kept{"-", R"("THEIR1")", R"("OLD1")", "-", R"("OWN1")", "-"},
       Kept{"-", R"("Ali")", R"("Sara")", "-", R"("Bahar")", "-"}},
      {"the account alone", "", 78, Kept{"78", "3", "5", "-", "-", "-"},
       Kept{R"("new-key")", R"("kept-key")", "1234", R"("own-key")", "-", "-"},
       Kept{R"("OWN1")", R"("OLD1")", "-", "-", "-", "-"}, Kept{R"("Bahar")", R"("Sara")", "-", "-", "-", "-"}},
      {"the device's own account alone, with a further key", "", 5, Kept{"5", "3", "-", "-", "-", "-"},
       Kept{R"("new-key")", R"("kept-key")", "1234", "-", "-", "-"}, Kept{R"("OWN1")", R"("OLD1")", "-", "-", "-", "-"},
       Kept{R"("Bahar")", R"("Sara")", "-", "-", "-", "-"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    keptOnTheDevice();
    RecoverWithNewKey(each.playerId, each.store);
    RunFrames(2);
    EXPECT_EQ(AccountAsKept(SaveManager::USER_ID), each.ids);
    EXPECT_EQ(AccountAsKept(SaveManager::SECRET_KEY), each.keys);
    EXPECT_EQ(AccountAsKept(SaveManager::ReferralCode), each.codes);
    EXPECT_EQ(AccountAsKept(SaveManager::PLAYER_NAME), each.names);
    RunSeconds(15);
    EXPECT_EQ(Scene(), "GamePlay 1");
    EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), each.playerId);
  }
}

// Every place beside the device's account keys holds another account: taking over another one would lose one of
// them, so the recovery is refused, whether it brings a whole store or the account alone, and the device's own save
// and account go on. The player is told that the account cannot be recovered, and not first that it went well.
TEST_F(StartUp, ARecoveryThatLeavesNoRoomForTheAccountsKeptOnTheDeviceIsRefused) {
  SaveManager::Save(SaveManager::SECRET_KEY, "own-key");
  for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth) {
    SaveManager::Save(SaveManager::SetAsideKey(SaveManager::USER_ID, nth), 10 + nth);
    SaveManager::Save(SaveManager::SetAsideKey(SaveManager::SECRET_KEY, nth), fmt::format("key {}", nth));
  }
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  const std::vector<std::string> ids = AccountAsKept(SaveManager::USER_ID);
  const std::vector<std::string> keys = AccountAsKept(SaveManager::SECRET_KEY);

  const std::string wholeStore =
      R"({"USER_ID": 77, "SHOWING_FIRST_VIDEO": true, "Local_IP_Data": {"selected": true, "iran": true, "locale": "fa"}})";
  for (const std::string& store : {wholeStore, std::string()}) {
    SCOPED_TRACE(store.empty() ? "the account alone" : "a whole store");
    ToastManager::instance->shown.Take();
    server.Take();
    RecoverByPhone(fmt::format(R"({{"success": true, "playerId": 77, "secretKey": "recovered-key", "money": 999,
        "playerFullData": {}}})",
                               platform::Json(store).Text()));
    ASSERT_EQ(Scene(), "Splash Screen");
    EXPECT_THAT(ToastManager::instance->shown.Take(),
                ElementsAre(Service<engine::Localization>().Text("registration.toast.cannot_recover")));
    EXPECT_FALSE(ServerManager::RecoveryData->has_value());
    EXPECT_EQ(AccountAsKept(SaveManager::USER_ID), ids);
    EXPECT_EQ(AccountAsKept(SaveManager::SECRET_KEY), keys);
    EXPECT_NE(SaveManager::Load("PLAYER_PROPERTIES0", PropertiesManager::PropertyData{}).money, 999);
    EXPECT_NE(ServerManager::PlayerServerData->userId, 77) << "nor is the account";

    RunSeconds(4);
    EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
    EXPECT_EQ(Scene(), "GamePlay 1");
  }
}

TEST_F(StartUp, ARecoveredStoreThatTheGameCannotReadIsRefusedAndTheDevicesOwnGameGoesOn) {
  SaveManager::Save(SaveManager::SECRET_KEY, "own-key");
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");

  constexpr const char* kIdentity = R"("Local_IP_Data": {"selected": true, "iran": true, "locale": "fa"})";
  const struct {
    const char* what;
    std::string store;
  } cases[] = {
      {"a text for the user id", fmt::format(R"({{{}, "USER_ID": "77"}})", kIdentity)},
      {"a text for a count deep in the progress", fmt::format(R"({{{}, "USER_ID": 77, "GAME_DATA": {{"mapData":
          [{{"id": 0, "buildingCompletedCount": "4"}}]}}}})",
                                                              kIdentity)},
      {"a city's money that is not a record", fmt::format(R"({{{}, "PLAYER_PROPERTIES0": 999}})", kIdentity)},
      {"the language that is not a record", R"({"USER_ID": 77, "Local_IP_Data": "fa"})"},
      {"an event's mark that is a flag", fmt::format(R"({{{}, "3OccurrenceLocShowed": true}})", kIdentity)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    ToastManager::instance->shown.Take();
    server.Take();
    // What the device holds under each of the recovered store's keys.
    const auto heldUnder = [&] {
      std::vector<std::string> held;
      const platform::Json store = *platform::Json::Parse(each.store);
      for (const auto& [key, value] : *store.As<platform::Json::Object>()) {
        held.push_back(SaveManager::Load<platform::Json>(key).Text());
      }
      return held;
    };
    const std::vector<std::string> ownSave = heldUnder();
    RecoverByPhone(fmt::format(R"({{"success": true, "playerId": 77, "secretKey": "recovered-key", "money": 999,
        "playerFullData": {}}})",
                               platform::Json(each.store).Text()));
    ASSERT_EQ(Scene(), "Splash Screen");
    // The refusal alone: the player is not first told that the account came back.
    EXPECT_THAT(ToastManager::instance->shown.Take(),
                ElementsAre(Service<engine::Localization>().Text("registration.toast.cannot_recover")));
    EXPECT_FALSE(ServerManager::RecoveryData->has_value());
    EXPECT_EQ(heldUnder(), ownSave) << "nothing of it is taken";

    // The start goes on with the device's own account, and no later start trips over the store.
    RunSeconds(4);
    EXPECT_THAT(Paths(), testing::Contains("PlayerLogin.php"));
    EXPECT_EQ(Scene(), "GamePlay 1");
    EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 5);
    EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "own-key");
  }

  // A store that the game reads is taken over, and the player is told that it went well.
  ToastManager::instance->shown.Take();
  RecoverByPhone(fmt::format(
      R"({{"success": true, "playerId": 77, "secretKey": "recovered-key", "playerFullData": {}}})",
      platform::Json(fmt::format("{{{}, \"USER_ID\": 77, \"SHOWING_FIRST_VIDEO\": true}}", kIdentity)).Text()));
  EXPECT_THAT(ToastManager::instance->shown.Take(),
              ElementsAre(Service<engine::Localization>().Text("registration.toast.registered")));
  RunSeconds(15);
  EXPECT_EQ(Scene(), "GamePlay 1");
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, -1), 77);

  *PhoneRegisterDialog::PlayerAccountRecovery = false;
  Begin();
  RunSeconds(3);
  EXPECT_EQ(Scene(), "GamePlay 1");
}

// A recovered store may hold a count or an index that the game never writes, as a device's own damaged save may. It is
// taken, and each is read where it is used as the game can use it; nothing stops or fails.
TEST_F(StartUp, ACountOrAnIndexOutOfRangeInARecoveredStoreIsTakenAndReadSafelyWhereItIsUsed) {
  BeginAsReturningPersianPlayer();
  ASSERT_EQ(Scene(), "GamePlay 1");
  std::vector<test::HttpsServer::Request> heard;
  // A field of the last form sent to that path.
  const auto sent = [&](std::string_view path, std::string_view name) {
    for (const auto& request : server.Take()) heard.push_back(request);
    const auto last = std::ranges::find_if(heard.rbegin(), heard.rend(),
                                           [&](const auto& request) { return request.path.ends_with(path); });
    if (last == heard.rend()) return std::string("(not sent)");
    const std::string body = "&" + last->body + "&";
    const std::string mark = fmt::format("&{}=", name);
    const size_t from = body.find(mark);
    if (from == std::string::npos) return std::string("(no field)");
    return body.substr(from + mark.size(), body.find('&', from + mark.size()) - from - mark.size());
  };

  const struct {
    const char* key;
    const char* value;
    const char* happens;
    std::function<void()> shows;
  } cases[] = {
      {"SHOP_FREE_REWARD_DAY_INDEX", "-1", "the cycle starts again, and its first reward is claimed",
       [&] {
         Locate<ShopManager>()->OpenShop();
         RunSeconds(1.5);
         auto& reward = Find<ShopDialogFreeReward>("/Shop/Dialog/Panel/Free Reward");
         ASSERT_TRUE(reward.IsReady());
         EXPECT_EQ(reward.ItemIndex(), 0);
         const int64_t before = Money();
         reward.OnClickClaimReward();
         EXPECT_EQ(Money(), before + 300);
         EXPECT_EQ(SaveManager::Load<int64_t>(SaveManager::ShopFreeRewardDayIndex), 1);
       }},
      {"CRYPTO_EARNED", "-30", "the count of coin items made starts from none",
       [&] { EXPECT_EQ(sent("PlayerLogin.php", "cryptoEarned"), "0"); }},
      {"PLAYER_SKIN_ID", "-7", "the worn skin is saved over it as the game starts, before any upload",
       [&] {
         EXPECT_EQ(SaveManager::Load<int>(SaveManager::Player_Skin_Id),
                   Locate<PlayerSkinManager>()->GetActiveSkin()->ID);
       }},
      {"TUTORIAL_INDEX", "-3", "the older tutorial's step is converted, and the lesson starts at its first",
       [&] { EXPECT_EQ(Locate<FirstTutorialManager>()->TutorialIndex(), 0); }},
      {"EDIT_NAME_COUNT", "-5", "the next change of name is the first, which is free",
       [&] {
         Find<EditNameDialog>("/Edit Name").OpenEditProfile();
         EXPECT_TRUE(Shows("/Edit Name/Dialog/Panel/Buttons/Free"));
         EXPECT_FALSE(Shows("/Edit Name/Dialog/Panel/Buttons/Buy"));
       }},
      {"PLAYER_AVATAR_ID", "-4", "the profile shows the first avatar, which the upload and a new name send for it",
       [&] {
         EXPECT_EQ(sent("PlayerUpdateData.php", "avatarId"), "0");
         Find<engine::TextInput>("/Edit Name/Dialog/Panel/Name").SetText("Sara");
         Find<EditNameDialog>("/Edit Name").OnClickConnectToServer();
         RunSeconds(0.2);
         EXPECT_EQ(sent("UpdatePlayerName.php", "avatarId"), "0");
         EXPECT_EQ(SaveManager::Load(SaveManager::PLAYER_NAME, ""), "Sara");
       }},
  };
  platform::Json::Object store = *platform::Json::Parse(R"({"USER_ID": 77, "SHOWING_FIRST_VIDEO": true,
      "Local_IP_Data": {"selected": true, "iran": true, "locale": "fa"}})")
                                      ->As<platform::Json::Object>();
  for (const auto& each : cases) store.emplace_back(each.key, *platform::Json::Parse(each.value));
  ASSERT_EQ(UnreadableRecoveredKey(store), std::nullopt);

  PhoneRegisteredResult answer;
  answer.playerId = 77;
  answer.secretKey = "new-key";
  answer.playerFullData = platform::Json(store).Text();
  *PhoneRegisterDialog::PlayerAccountRecovery = true;
  *ServerManager::RecoveryData = answer;
  server.Take();
  world.Service<engine::Scenes>().LoadNow("Splash Screen");
  RunSeconds(16);
  ASSERT_EQ(Scene(), "GamePlay 1");
  EXPECT_EQ(SaveManager::Load(SaveManager::SECRET_KEY, ""), "new-key") << "the store was taken";
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} = {}: {}", each.key, each.value, each.happens));
    try {
      each.shows();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// Every key that a game in both editions writes is one whose type the recovery checks.
TEST_F(StartUp, TheRecoveryKnowsEveryKeyThatTheGameSaves) {
  for (const char* language : {"English", "Persian"}) {
    SaveManager::RemoveKey(SaveManager::Local_IP_Data);
    Begin();
    Choose(language);
    RunFrames(2);
    if (Shows("Terms/Dialog")) {
      Terms().OnClickCheckBox();
      Terms().OnClickAgreeRR();
    }
    RunSeconds(70);  // Past the first timed save.
    ASSERT_EQ(Scene(), "GamePlay 1");
  }
  const std::optional<platform::Json> store = platform::Json::Parse(SaveManager::RawText());
  ASSERT_TRUE(store && store->As<platform::Json::Object>());
  std::vector<std::string> unknown;
  for (const auto& [key, value] : *store->As<platform::Json::Object>()) {
    if (!IsKnownSaveKey(key)) unknown.push_back(key);
  }
  EXPECT_THAT(unknown, IsEmpty());
  EXPECT_EQ(UnreadableRecoveredKey(*store), std::nullopt) << "the game's own store is taken over";
}

}  // namespace
}  // namespace pelmora
