// A value of the wrong type inside a sound save, as an older or newer game, a hand or a fault of ours may leave it,
// costs that value alone: the game starts, plays, sells and keeps as before, and the value is read and saved again.

#include <gmock/gmock.h>

#include <filesystem>

#include "framework/saves/save_manager.h"
#include "framework/shell/recovered_store.h"
#include "platform/device.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using pelmora::SaveManager;
namespace fs = std::filesystem;

enum class Edition { English, Persian };

/// One damaged value: `json` is written under `key`, or, with a `place` ("mapData.0.playerXp"), at that place of what
/// the prepared save holds under `key`.
struct Damage {
  std::string key;
  std::string json;
  Edition edition = Edition::English;
  std::string place;
  /// What of `state`, or which other key, may differ from a start of the same save undamaged: what the value itself
  /// holds, or leads to. "freeReward": the shop's free reward waits again.
  std::vector<std::string> itHolds;
};

constexpr const char* kText = R"("a text")";
constexpr const char* kAsText = "what is there, as text";  ///< What the save holds at the place, as text.
constexpr const char* kList = "[1, 2]";
constexpr const char* kObject = R"({"a": 1})";

std::string Language(Edition edition) { return edition == Edition::English ? "en" : "fa"; }

pelmora::GameOptions On(const fs::path& folder) { return {.device = {.dataDir = folder}}; }

Json Answer(Driver& driver, const std::string& line) {
  Json answer = driver.Execute(line);
  EXPECT_EQ(answer.Find("ok")->Text(), "true") << line << ": " << answer.Text();
  return answer;
}

/// A member of an answer, or null when it has none, as a failed one has not.
Json Member(const Json& answer, std::string_view name) { return answer.Find(name) ? *answer.Find(name) : Json(); }

Json Stored(Driver& driver) { return Member(Answer(driver, "save"), "store"); }

/// What lies at the place that `path` names.
const Json& At(const Json& whole, std::string_view path) {
  if (path.empty()) return whole;
  const size_t dot = path.find('.');
  const std::string name(path.substr(0, dot));
  const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot + 1);
  const auto* items = whole.As<Json::Array>();
  return At(items ? items->at(std::stoul(name)) : *whole.Find(name), rest);
}

/// `whole` with `value` at the place that `path` names, by member names and list positions.
Json With(const Json& whole, std::string_view path, Json value) {
  if (path.empty()) return value;
  const size_t dot = path.find('.');
  const std::string name(path.substr(0, dot));
  const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot + 1);
  if (const auto* items = whole.As<Json::Array>()) {
    Json::Array changed = *items;
    Json& item = changed.at(std::stoul(name));
    item = With(item, rest, std::move(value));
    return changed;
  }
  Json changed = whole;
  changed.Set(name, With(whole.Find(name) ? *whole.Find(name) : Json(), rest, std::move(value)));
  return changed;
}

/// A first city with six steps bought, a level reward claimed, the shop opened once (its free reward is ready) and a
/// store purchase granted, made once for each edition.
class Prepared {
 public:
  explicit Prepared(Edition edition) : edition(edition) {
    {
      Driver driver(On(save.Path()));
      Answer(driver, "enter " + Language(edition));
      for (const char* line : {"autoplay 300 steps 6", "wait 1", "tap LevelUpDialog.EarnRewards", "wait 1"}) {
        Answer(driver, line);
      }
      Purchase(driver);
      Answer(driver, "quit");
    }
    // A start of it undamaged, to hold each damaged start against.
    const test::TemporaryFolder copy;
    CopyTo(copy.Path());
    Driver driver(On(copy.Path()));
    Answer(driver, "enter " + Language(edition));
    undamaged = Answer(driver, "state");
    store = Stored(driver);
  }

  void CopyTo(const fs::path& folder) const {
    fs::copy(save.Path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  /// Buys a pack at the store's sheet from play, where the shop's free reward is ready to be claimed unless the
  /// damage is to the reward's own time. A level's reward that the save owes is claimed first.
  static void Purchase(Driver& driver, bool rewardReady = true) {
    if (Member(Answer(driver, "get /Level Up/Dialog"), "value") == true)
      Answer(driver, "tap LevelUpDialog.EarnRewards");
    for (const char* line : {"billing buy", "tap ShopManager.OnClickOpenShop", "wait 1.5"}) Answer(driver, line);
    EXPECT_EQ(Member(Answer(driver, "get /Shop/Dialog/Panel/Free Reward/Line/Status/Claim"), "value"),
              Json(rewardReady))
        << "whether the free reward can be claimed";
    for (const char* line : {"tap /Shop/Dialog/Panel/List/Content/Pack 1/Buy", "wait 1", "expect keptPurchases == 0",
                             "tap ShopDialog.OnClickClose"}) {
      Answer(driver, line);
    }
  }

  const Edition edition;
  test::TemporaryFolder save;
  Json undamaged;  ///< `state` as a start finds it.
  Json store;      ///< The store as the same start leaves it.
};

Prepared& Save(Edition edition) {
  if (edition == Edition::English) {
    static Prepared english(Edition::English);
    return english;
  }
  static Prepared persian(Edition::Persian);
  return persian;
}

/// What a player owns and has done, as `state` tells it.
constexpr const char* kOwned[] = {"locale",      "regionBound", "money",     "gems",        "level",
                                  "xp",          "steps",       "stepPaid",  "upgrades",    "tutorialStep",
                                  "extraWorker", "moneyByCity", "coinsHeld", "rewardsOwed", "workers"};

int Number(const Json& state, std::string_view name) {
  const Json* member = state.Find(name);
  return member && member->As<int64_t>() ? static_cast<int>(*member->As<int64_t>()) : -1;
}

void Play(const Damage& damage) {
  const Prepared& prepared = Save(damage.edition);
  const std::string enter = "enter " + Language(damage.edition);
  const test::TemporaryFolder folder;
  prepared.CopyTo(folder.Path());
  Json written;
  {
    pelmora::Game game(On(folder.Path()));  // The device alone: the game has not started.
    auto& store = game.world.Service<platform::Device>().store;
    written =
        damage.json == kAsText ? Json(At(*store.Find(damage.key), damage.place).Text()) : *Json::Parse(damage.json);
    if (!damage.place.empty()) written = With(*store.Find(damage.key), damage.place, written);
    ASSERT_TRUE(store.Set(damage.key, written));
  }

  const test::ExpectedErrors log;
  int stepsBought = 0;
  int gemsBought = 0;
  {
    Driver driver(On(folder.Path()));
    if (Answer(driver, enter).Find("ok")->Text() != "true") return;
    const Json state = Answer(driver, "state");
    for (const char* owned : kOwned) {
      if (std::ranges::find(damage.itHolds, owned) != damage.itHolds.end()) continue;
      EXPECT_EQ(state.Find(owned) ? state.Find(owned)->Text() : "", prepared.undamaged.Find(owned)->Text()) << owned;
    }
    // The rest of the save is as a start of it undamaged leaves it.
    const Json stored = Stored(driver);
    for (const auto& [key, value] : stored.As<Json::Object>() ? *stored.As<Json::Object>() : Json::Object()) {
      if (key.starts_with(damage.key) || std::ranges::find(damage.itHolds, key) != damage.itHolds.end()) continue;
      const Json* before = prepared.store.Find(key);
      EXPECT_TRUE(before && *before == value) << key << " is " << value.Text();
    }
    Prepared::Purchase(driver, std::ranges::find(damage.itHolds, "freeReward") == damage.itHolds.end());
    gemsBought = Number(Answer(driver, "state"), "gems");
    EXPECT_GT(gemsBought, Number(state, "gems"));
    stepsBought = std::min(Number(state, "steps") + 1, Number(state, "stepCount"));
    Answer(driver, fmt::format("autoplay 200 steps {}", stepsBought));
    Answer(driver, "quit");
  }

  Driver driver(On(folder.Path()));
  if (Answer(driver, enter).Find("ok")->Text() != "true") return;
  const Json state = Answer(driver, "state");
  EXPECT_EQ(Number(state, "steps"), stepsBought);
  EXPECT_GE(Number(state, "gems"), gemsBought);
  EXPECT_EQ(Number(state, "errors"), 0);
  EXPECT_LT(state.Find("longestStall")->As<double>() ? *state.Find("longestStall")->As<double>() : 0, 5.0);

  // A value that the game has read is kept beside its key as it was, and saved again as the game keeps it; one that
  // it has not read yet is as it was.
  const Json store = Stored(driver);
  const Json* again = store.Find(damage.key);
  const Json* aside = store.Find(SaveManager::SetAsideKey(damage.key));
  if (aside) {
    EXPECT_EQ(*aside, written);
  }
  if (again && *again != written) {
    EXPECT_EQ(pelmora::UnreadableRecoveredKey(Json::Object{{damage.key, *again}}), std::nullopt) << again->Text();
  }
  const std::string whole = log.wholeLog;
  int warnings = 0;
  for (size_t at = whole.find(damage.key); at != std::string::npos; at = whole.find(damage.key, whole.find('\n', at))) {
    ++warnings;
  }
  EXPECT_LE(warnings, 1) << whole;
  EXPECT_EQ(aside != nullptr, warnings == 1) << "a value is set aside exactly when the player's log says so";
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

/// What a new account replaces, and the server's gems, which are the new account's.
const std::vector<std::string> kNewAccount = {"gems",
                                              "SECRET_KEY",
                                              "SECRET_KEY_UNREADABLE",
                                              "REFERRAL_CODE",
                                              "REFERRAL_CODE_UNREADABLE",
                                              "PLAYER_NAME",
                                              "PLAYER_NAME_UNREADABLE"};

/// Every key that the game keeps, with values of other types, and every whole-number field of the progress record out
/// of range, each in one edition, those that broke both editions in both.
std::vector<Damage> Cases() {
  const auto en = Edition::English;
  const auto fa = Edition::Persian;
  return {
      // The start-up: the language is asked again.
      {"Local_IP_Data", kText, en},
      {"Local_IP_Data", kList, fa},
      {"Local_IP_Data", R"({"selected": "yes", "iran": true, "locale": "fa"})", fa},
      // A purchase kept while the server had not answered.
      {"PENDING_PURCHASES", kText, en},
      {"PENDING_PURCHASES", "7", fa},
      {"PENDING_PURCHASES", kObject, en},
      {"PENDING_PURCHASES", R"(["a", "b"])", fa},
      {"PENDING_PURCHASES", R"([{"orderId": 1234, "productId": "gems_1", "marketType": "GooglePlay"}])", en},
      {"PENDING_PURCHASES", R"([{"orderId": "GPA.1", "productId": "gems_1", "purchaseTime": "soon"}])", fa},
      // The wallet.
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 100.5})", en, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 1e308})", fa, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 9223372036854775808})", en, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": "100"})", fa, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": [100]})", en, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": true})", fa, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", kText, en, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES_MAIN", R"({"2": "many"})", en, "", {"gems"}},
      {"PLAYER_PROPERTIES_MAIN", kList, en, "", {"gems"}},
      {"PLAYER_PROPERTIES", kText, en},
      {"CONVERTED_PROPERIES", kText, en},
      // The player's choices.
      {"GAME_SOUND_VOLUME", kText, en},
      {"GAME_SOUND_VOLUME", "1", fa},
      {"GAME_MUSIC_VOLUME", kObject, fa},
      {"VIBRATION_IS_ON", kText, en},
      {"PLAYER_RATING", kList, fa},
      {"SHOWING_FIRST_VIDEO", kText, en},
      // The free reward: a claim stays possible.
      {"SHOP_FREE_REWARD_DAY_INDEX", R"("x")", en},
      {"SHOP_FREE_REWARD_DAY_INDEX", "1.5", fa},
      {"CLAIMED_FIRST_SHOP_FREE_REWARD", R"("yes")", en},
      {"SHOP_FREE_REWARD_NEXT_TIME", "9223372036854775807", fa},
      {"SHOP_FREE_REWARD_NEXT_TIME", kText, en, "", {"freeReward"}},
      // Records and lists of the game's own.
      {"PROVINCES_DATA", kText, en},
      {"PROVINCES_DATA", R"([{"id": "zero"}])", fa},
      {"PLAYER_SKINS_DATA", kObject, fa},
      {"PLAYER_SKINS_DATA", R"([{"id": 0, "active": "yes", "purchased": true}])", en},
      {"TUTORIAL_DATA", kText, en, "", {"tutorialStep"}},
      {"TUTORIAL_DATA", kAsText, fa, "tutorialData.0.tutorialIndex"},
      {"CONVERTED_TUTORIAL_DATA", kList, en},
      {"TUTORIAL_INDEX", kText, fa},
      {"TUTORIAL_FINISHED", kText, en},
      {"CONVERTED_GAME_DATA", kText, fa},
      {"UNLOCK_NEW_CITY", kText, en},
      {"CRYPTO_EARNED", kText, fa},
      // The account.
      {"USER_ID", kText, en},
      {"SECRET_KEY", kList, en},
      {"REFERRAL_CODE", kObject, fa},
      {"PLAYER_NAME", "[]", fa},
      {"PLAYER_AVATAR_ID", kText, fa},
      {"AVATARS_PURCHASE_STATE", kText, fa},
      {"EDIT_NAME_COUNT", kText, fa},
      {"PAID_NAME_CHANGE", kList, fa},
      {"SET_REFERRAL_CODE", kText, fa},
      {"CONNECT_TO_WALLET", kText, fa},
      {"MOBILE_STATE", kText, fa},
      {"REGION_STATE", kText, fa},
      {"MISSIONS_ACTIVATED", kText, fa},
      {"LIMITED_REWARD_ACTIVATED", kText, fa},
      {"ATTRIBUTION_TRACKER", kList, fa},
      {"ATTRIBUTION_DATA", kObject, fa},
      {"PLAYER_SKIN_ID", kText, fa},
      {"PLAYER_SKIN_ACTIVATED", kText, en},
      // The progress record: one field costs that field alone.
      {"GAME_DATA", R"("1")", en, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", "[1.5]", fa, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", "[1e10]", en, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", kAsText, fa, "mapData.0.buildingData.0.amountOfMoney"},
      {"GAME_DATA", kAsText, en, "mapData.0.playerXp"},
      {"GAME_DATA", "3.5", en, "mapData.0.buildingData.0.amountOfBitcoin", {"coinsHeld"}},
      {"GAME_DATA", "2147483648", en, "activeCityId"},
      {"GAME_DATA", "2147483648", fa, "mapData.0.id", {"level", "xp", "steps", "tutorialStep", "upgrades"}},
      {"GAME_DATA", "-2147483649", en, "mapData.0.playerLevel"},
      {"GAME_DATA", "2147483648", fa, "mapData.0.playerXp", {"level", "xp", "UNLOCK_NEW_CITY"}},
      // Out of range, every step would count as bought, as the largest number that the field holds does.
      {"GAME_DATA", "6.5", en, "mapData.0.buildingCompletedCount"},
      {"GAME_DATA", kAsText, fa, "mapData.0.buildingCompletedCount"},
      {"GAME_DATA", "9223372036854775808", fa, "mapData.0.buildingRemainingMoneyCount", {"stepPaid"}},
      {"GAME_DATA", "2147483648", en, "mapData.0.upgradeLevels.0.upgradeType", {"upgrades"}},
      {"GAME_DATA", "2147483648", fa, "mapData.0.upgradeLevels.0.level", {"upgrades"}},
      {"GAME_DATA", "2147483648", en, "mapData.0.buildingData.0.buildingId"},
      {"GAME_DATA", "2147483648", fa, "mapData.0.buildingData.0.amountOfMoney"},
      {"GAME_DATA", "-2147483649", en, "mapData.0.buildingData.1.amountOfBitcoin"},
      {"GAME_DATA", "2147483648", fa, "mapData.0.buildingData.2.listBuildingSkins.0.buildingSkins.0.id"},
      // The account where it meets the server. A user id that cannot be read registers a new player, and the
      // account that it replaces is kept beside the new one. (A key that cannot be read is refused by the server:
      // the Persian edition's start with one is played in refused_account_test.cpp.)
      {"USER_ID", R"("one")", fa, "", kNewAccount},
      {"USER_ID", "[1]", fa, "", kNewAccount},
      {"USER_ID", "true", fa, "", kNewAccount},
      {"USER_ID", R"({"id": 1})", fa, "", kNewAccount},
      {"SECRET_KEY", R"("one")", en},
      {"SECRET_KEY", "[1]", en},
      {"SECRET_KEY", "true", en},
      {"SECRET_KEY", R"({"id": 1})", en},
      // The edition follows the language that the record names.
      {"Local_IP_Data", R"({"selected": true, "iran": "yes", "locale": "fa"})", fa},
      {"Local_IP_Data", R"({"selected": true, "iran": 1, "locale": "en"})", en},
  };
}

void PlayAll(Edition edition) {
  for (const Damage& damage : Cases()) {
    if (damage.edition != edition) continue;
    SCOPED_TRACE(fmt::format("{} {} {}", damage.key, damage.place, damage.json));
    Play(damage);
  }
}

TEST(UnreadableValues, EachCostsItselfAloneInTheEnglishEdition) { PlayAll(Edition::English); }
TEST(UnreadableValues, EachCostsItselfAloneInThePersianEdition) { PlayAll(Edition::Persian); }

TEST(UnreadableValues, AProgressThatCannotBeReadAtAllBeginsANewGameAndThePlayerIsToldInTheirLanguage) {
  for (const auto& [edition, told] :
       {std::pair{Edition::English, "Your progress couldn't be read"},
        std::pair{Edition::Persian, "پیشرفت ذخیره‌شده‌ات خونده نشد"}}) {
    const test::TemporaryFolder folder;
    Save(edition).CopyTo(folder.Path());
    {
      pelmora::Game game(On(folder.Path()));
      ASSERT_TRUE(game.world.Service<platform::Device>().store.Set(SaveManager::GameData, "all of it"));
    }
    for (const bool first : {true, false}) {
      Driver driver(On(folder.Path()));
      Answer(driver, "enter " + Language(edition));
      EXPECT_EQ(Number(Answer(driver, "state"), "steps"), 0);
      const Json toasts = Member(Answer(driver, "device"), "toasts");
      EXPECT_EQ(toasts.Text().find(told) != std::string::npos, first) << toasts.Text();
      EXPECT_EQ(Member(Stored(driver), SaveManager::UnreadableGameData), Json("all of it"));
      Answer(driver, "quit");
    }
  }
}

}  // namespace
}  // namespace drive
