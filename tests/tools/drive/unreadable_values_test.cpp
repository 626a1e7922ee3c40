// A value of the wrong type inside a sound save, as an older or newer game, a hand or a fault of ours may leave it,
// costs that value alone: the game starts, plays, sells and keeps as before, and the value is read and saved again.

#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <filesystem>
#include <set>

#include "framework/saves/save_manager.h"
#include "framework/shell/recovered_store.h"
#include "platform/device.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"
#include "tests/tools/drive/answers.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using pelmora::SaveManager;
namespace fs = std::filesystem;

/// The language chosen on Google Play, or the Persian edition of a build for a store of Iran, which asks none.
enum class Edition { English, Persian, PersianOnBazaar };

/// What a start does with a damaged value: it sets it aside under a key of its own, with one warning that names its
/// key, or it takes it as it stands, or never reads it, and says nothing.
enum class Aside { Yes, No };

/// One damaged value: `json` is written under `key`, or, with a `place` ("mapData.0.playerXp"), at that place of what
/// the prepared save holds under `key`.
struct Damage {
  std::string key;
  std::string json;
  Edition edition = Edition::English;
  Aside aside = Aside::Yes;
  std::string place;
  /// What of `state`, or which other key, may differ from a start of the same save undamaged: what the value itself
  /// holds, or leads to. "freeReward": the shop's free reward waits again.
  std::vector<std::string> itHolds;
};

constexpr const char* kText = R"("a text")";
constexpr const char* kAsText = "what is there, as text";  ///< What the save holds at the place, as text.
constexpr const char* kList = "[1, 2]";
constexpr const char* kObject = R"({"a": 1})";

/// A list of `count` entries, fractions and texts in turn, none of which a list of whole numbers holds as it stands.
std::string ManyUnreadable(int count) {
  std::vector<std::string> entries(count);
  for (int i = 0; i < count; ++i) entries[i] = i % 2 == 0 ? "1.5" : R"("x")";
  return fmt::format("[{}]", fmt::join(entries, ","));
}

/// Whether a warning is the one that names `key`, by its exact name.
bool Names(const std::string& warning, const std::string& key) {
  return warning.find(fmt::format(R"(under "{}")", key)) != std::string::npos;
}

std::string Language(Edition edition) { return edition == Edition::English ? "en" : "fa"; }

pelmora::GameOptions On(const fs::path& folder, Edition edition = Edition::English) {
  pelmora::GameOptions options{.device = {.dataDir = folder}};
  if (edition == Edition::PersianOnBazaar) options.device.market = platform::GameMarket::Bazaar;
  return options;
}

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
      Driver driver(On(save.Path(), edition));
      Answer(driver, "enter " + Language(edition));
      for (const char* line : {"autoplay 300 steps 6", "wait 1", "tap LevelUpDialog.EarnRewards", "wait 1"}) {
        Answer(driver, line);
      }
      Purchase(driver);
      Answer(driver, "quit");
    }
    // A start of it undamaged, and the same play as a damaged start's, to hold each damaged start against.
    const test::TemporaryFolder copy;
    CopyTo(copy.Path());
    const test::ExpectedErrors log;
    {
      Driver driver(On(copy.Path(), edition));
      Answer(driver, "enter " + Language(edition));
      undamaged = Answer(driver, "state");
      store = Stored(driver);
      Purchase(driver);
      Answer(driver, fmt::format("autoplay 200 steps {}", Number(undamaged, "steps") + 1));
      Answer(driver, "quit");
    }
    Driver driver(On(copy.Path(), edition));
    Answer(driver, "enter " + Language(edition));
    warnings = {log.warnings.begin(), log.warnings.end()};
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
  Json undamaged;                  ///< `state` as a start finds it.
  Json store;                      ///< The store as the same start leaves it.
  std::set<std::string> warnings;  ///< What the same play of it undamaged warns of.
};

Prepared& Save(Edition edition) {
  if (edition == Edition::English) {
    static Prepared english(Edition::English);
    return english;
  }
  if (edition == Edition::Persian) {
    static Prepared persian(Edition::Persian);
    return persian;
  }
  static Prepared bazaar(Edition::PersianOnBazaar);
  return bazaar;
}

/// What a player owns and has done, as `state` tells it.
constexpr const char* kOwned[] = {"locale",      "regionBound", "money",     "gems",        "level",
                                  "xp",          "steps",       "stepPaid",  "upgrades",    "tutorialStep",
                                  "extraWorker", "moneyByCity", "coinsHeld", "rewardsOwed", "workers"};

void Play(const Damage& damage) {
  const Prepared& prepared = Save(damage.edition);
  const std::string enter = "enter " + Language(damage.edition);
  const test::TemporaryFolder folder;
  prepared.CopyTo(folder.Path());
  Json written;
  {
    pelmora::Game game(On(folder.Path(), damage.edition));  // The device alone: the game has not started.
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
    Driver driver(On(folder.Path(), damage.edition));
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

  Driver driver(On(folder.Path(), damage.edition));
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
  EXPECT_EQ(aside != nullptr, damage.aside == Aside::Yes) << "whether the value is set aside";
  if (aside) {
    EXPECT_EQ(*aside, written);
  }
  if (again && *again != written) {
    EXPECT_EQ(pelmora::UnreadableRecoveredKey(Json::Object{{damage.key, *again}}), std::nullopt) << again->Text();
  }
  // One value, one warning: the one that names its key, and nothing else that the same play undamaged does not say.
  std::vector<std::string> warnings;
  // What the value leads to may be told of too: an account that a new one replaces is kept beside it with a word.
  const auto ledTo = [&](const std::string& warning) {
    return std::ranges::any_of(damage.itHolds, [&](const std::string& key) { return Names(warning, key); });
  };
  for (const std::string& warning : log.warnings) {
    if (!prepared.warnings.contains(warning) && !ledTo(warning)) warnings.push_back(warning);
  }
  EXPECT_EQ(warnings.size(), damage.aside == Aside::Yes ? 1u : 0u) << fmt::format("{}", fmt::join(warnings, "\n"));
  EXPECT_EQ(std::ranges::count_if(warnings, [&](const std::string& warning) { return Names(warning, damage.key); }),
            damage.aside == Aside::Yes ? 1 : 0)
      << "the warning names the key by its exact name";
  EXPECT_THAT(log.wholeLog, testing::Not(testing::HasSubstr("secret-"))) << "no stored text reaches the log";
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
  const auto bazaar = Edition::PersianOnBazaar;
  const auto aside = Aside::Yes;
  const auto kept = Aside::No;
  return {
      // The start-up: the language is asked again.
      {"Local_IP_Data", kText, en, aside},
      {"Local_IP_Data", kList, fa, aside},
      {"Local_IP_Data", R"({"selected": "yes", "iran": true, "locale": "fa"})", fa, aside},
      // A purchase kept while the server had not answered.
      {"PENDING_PURCHASES", kText, en, aside},
      {"PENDING_PURCHASES", "7", fa, aside},
      {"PENDING_PURCHASES", kObject, en, aside},
      {"PENDING_PURCHASES", R"(["a", "b"])", fa, aside},
      {"PENDING_PURCHASES", R"([{"orderId": 1234, "productId": "gems_1", "marketType": "GooglePlay"}])", en, aside},
      {"PENDING_PURCHASES", R"([{"orderId": "GPA.1", "productId": "gems_1", "purchaseTime": "soon"}])", fa, aside},
      // The wallet.
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 100.5})", en, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 1e308})", fa, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": 9223372036854775808})", en, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": "100"})", fa, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": [100]})", en, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": true})", fa, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", R"({"id": 0, "money": "-548"})", en, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES0", kText, en, aside, "", {"money", "moneyByCity"}},
      {"PLAYER_PROPERTIES_MAIN", R"({"2": "many"})", en, aside, "", {"gems"}},
      {"PLAYER_PROPERTIES_MAIN", kList, en, aside, "", {"gems"}},
      {"PLAYER_PROPERTIES_MAIN", R"({"2": 5, "secret-1df40f1ced36": 9})", fa, aside, "", {"gems"}},
      {"PLAYER_PROPERTIES", kText, en, kept},
      {"CONVERTED_PROPERIES", kText, en, aside},
      // The player's choices.
      {"GAME_SOUND_VOLUME", kText, en, aside},
      {"GAME_SOUND_VOLUME", "1", fa, aside},
      {"GAME_MUSIC_VOLUME", kObject, fa, aside},
      {"VIBRATION_IS_ON", kText, en, aside},
      {"PLAYER_RATING", kList, fa, aside},
      {"SHOWING_FIRST_VIDEO", kText, en, aside},
      // The free reward: a claim stays possible.
      {"SHOP_FREE_REWARD_DAY_INDEX", R"("x")", en, aside},
      {"SHOP_FREE_REWARD_DAY_INDEX", "1.5", fa, aside},
      {"CLAIMED_FIRST_SHOP_FREE_REWARD", R"("yes")", en, kept},
      {"SHOP_FREE_REWARD_NEXT_TIME", "9223372036854775807", fa, aside},
      {"SHOP_FREE_REWARD_NEXT_TIME", "1e300", en, aside},
      {"SHOP_FREE_REWARD_NEXT_TIME", kText, en, aside, "", {"freeReward"}},
      // Records and lists of the game's own.
      {"PROVINCES_DATA", kText, en, aside},
      {"PROVINCES_DATA", R"([{"id": "zero"}])", fa, aside},
      {"PLAYER_SKINS_DATA", kObject, fa, aside},
      {"PLAYER_SKINS_DATA", R"([{"id": 0, "active": "yes", "purchased": true}])", en, aside},
      {"TUTORIAL_DATA", kText, en, aside, "", {"tutorialStep"}},
      {"TUTORIAL_DATA", kAsText, fa, aside, "tutorialData.0.tutorialIndex"},
      {"CONVERTED_TUTORIAL_DATA", kList, en, aside},
      {"TUTORIAL_INDEX", kText, fa, kept},
      {"TUTORIAL_FINISHED", kText, en, kept},
      {"CONVERTED_GAME_DATA", kText, fa, aside},
      {"UNLOCK_NEW_CITY", kText, en, aside},
      {"CRYPTO_EARNED", kText, fa, aside},
      {"CRYPTO_EARNED", "-5", en, aside},
      // The account.
      {"USER_ID", kText, en, aside},
      {"SECRET_KEY", kList, en, aside},
      {"REFERRAL_CODE", kObject, fa, aside},
      {"PLAYER_NAME", "[]", fa, aside},
      {"PLAYER_AVATAR_ID", kText, fa, aside},
      {"AVATARS_PURCHASE_STATE", kText, fa, kept},
      {"EDIT_NAME_COUNT", kText, fa, kept},
      {"PAID_NAME_CHANGE", kList, fa, kept},
      {"SET_REFERRAL_CODE", kText, fa, kept},
      {"CONNECT_TO_WALLET", kText, fa, kept},
      {"MOBILE_STATE", kText, fa, aside},
      {"REGION_STATE", kText, fa, kept},
      {"MISSIONS_ACTIVATED", kText, fa, aside},
      {"LIMITED_REWARD_ACTIVATED", kText, fa, aside},
      {"ATTRIBUTION_TRACKER", kList, fa, kept},
      {"ATTRIBUTION_DATA", kObject, fa, kept},
      {"PLAYER_SKIN_ID", kText, fa, kept},
      {"PLAYER_SKIN_ACTIVATED", kText, en, aside},
      // The progress record: one field costs that field alone.
      {"GAME_DATA", R"("1")", en, aside, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", "[1.5]", fa, aside, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", "[1e10]", en, aside, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", ManyUnreadable(200'000), fa, aside, "mapData.0.levelRewardsOwed", {"rewardsOwed"}},
      {"GAME_DATA", kAsText, fa, aside, "mapData.0.buildingData.0.amountOfMoney"},
      {"GAME_DATA", kAsText, en, aside, "mapData.0.playerXp"},
      {"GAME_DATA", "3.5", en, aside, "mapData.0.buildingData.0.amountOfBitcoin", {"coinsHeld"}},
      {"GAME_DATA", "2147483648", en, aside, "activeCityId"},
      {"GAME_DATA", "2147483648", fa, aside, "mapData.0.id", {"level", "xp", "steps", "tutorialStep", "upgrades"}},
      {"GAME_DATA", "-2147483649", en, aside, "mapData.0.playerLevel"},
      {"GAME_DATA", "-3", fa, aside, "mapData.0.playerXp", {"level", "xp"}},
      {"GAME_DATA", "2147483648", fa, aside, "mapData.0.playerXp", {"level", "xp", "UNLOCK_NEW_CITY"}},
      // Out of range, every step would count as bought, as the largest number that the field holds does.
      {"GAME_DATA", "6.5", en, aside, "mapData.0.buildingCompletedCount"},
      {"GAME_DATA", kAsText, fa, aside, "mapData.0.buildingCompletedCount"},
      {"GAME_DATA", "9223372036854775808", fa, aside, "mapData.0.buildingRemainingMoneyCount", {"stepPaid"}},
      {"GAME_DATA", "1e30", en, aside, "mapData.0.buildingRemainingMoneyCount", {"stepPaid"}},
      {"GAME_DATA", "2147483648", en, aside, "mapData.0.upgradeLevels.0.upgradeType", {"upgrades"}},
      {"GAME_DATA", "2147483648", fa, aside, "mapData.0.upgradeLevels.0.level", {"upgrades"}},
      {"GAME_DATA", "2147483648", en, aside, "mapData.0.buildingData.0.buildingId"},
      {"GAME_DATA", "2147483648", fa, aside, "mapData.0.buildingData.0.amountOfMoney"},
      {"GAME_DATA", "-2147483649", en, aside, "mapData.0.buildingData.1.amountOfBitcoin"},
      {"GAME_DATA", "2147483648", fa, aside, "mapData.0.buildingData.2.listBuildingSkins.0.buildingSkins.0.id"},
      // The account where it meets the server. A user id that cannot be read registers a new player, and the
      // account that it replaces is kept beside the new one. (A key that cannot be read is refused by the server:
      // the Persian edition's start with one is played in refused_account_test.cpp.)
      {"USER_ID", R"("one")", fa, aside, "", kNewAccount},
      {"USER_ID", "[1]", fa, aside, "", kNewAccount},
      {"USER_ID", "true", fa, aside, "", kNewAccount},
      {"USER_ID", R"({"id": 1})", fa, aside, "", kNewAccount},
      {"SECRET_KEY", R"("one")", en, kept},  // Another key, but a text: read as it stands.
      {"SECRET_KEY", "[1]", en, aside},
      {"SECRET_KEY", "true", en, aside},
      {"SECRET_KEY", R"({"id": 1})", en, aside},
      // The edition follows the language that the record names.
      {"Local_IP_Data", R"({"selected": true, "iran": "yes", "locale": "fa"})", fa, aside},
      {"Local_IP_Data", R"({"selected": true, "iran": 1, "locale": "en"})", en, aside},
      // A build for a store of Iran offers no other edition, whatever the record names.
      {"Local_IP_Data", R"({"selected": true, "iran": "yes", "locale": "fa"})", bazaar, aside},
      {"Local_IP_Data", R"({"selected": true, "iran": false, "locale": "en"})", bazaar, aside},
  };
}

void PlayAll(Edition edition) {
  for (const Damage& damage : Cases()) {
    if (damage.edition != edition) continue;
    SCOPED_TRACE(fmt::format("{} {} {}", damage.key, damage.place, damage.json.substr(0, 60)));
    Play(damage);
  }
}

TEST(UnreadableValues, EachCostsItselfAloneInTheEnglishEdition) { PlayAll(Edition::English); }
TEST(UnreadableValues, EachCostsItselfAloneInThePersianEdition) { PlayAll(Edition::Persian); }
TEST(UnreadableValues, EachCostsItselfAloneInABuildForAStoreOfIran) { PlayAll(Edition::PersianOnBazaar); }

// Nothing of the progress, or nothing of one of its cities: the whole record, or the city's every field of another
// type. A city of which nothing could be read begins anew, and when it was the only one, so does the game.
TEST(UnreadableValues, WhatOfTheProgressCannotBeReadAtAllBeginsAnewAndThePlayerIsToldInTheirLanguage) {
  const Json unreadableCity = *Json::Parse(
      R"({"id": "zero", "setFirstMoney": 1, "playerLevel": "x", "playerXp": [], "buildingCompletedCount": "many",)"
      R"( "buildingRemainingMoneyCount": {}, "upgradeLevels": 3, "buildingData": "all", "levelRewardsOwed": true})");
  enum class Lost { Record, OnlyCity, AnotherCity };
  for (const Edition edition : {Edition::English, Edition::Persian}) {
    const bool english = edition == Edition::English;
    for (const Lost lost : {Lost::Record, Lost::OnlyCity, Lost::AnotherCity}) {
      SCOPED_TRACE(fmt::format("{} {}", Language(edition), static_cast<int>(lost)));
      const std::string told =
          lost == Lost::AnotherCity
              ? (english ? "The progress of one of your cities couldn't be read" : "پیشرفت یکی از شهرهات خونده نشد")
              : (english ? "Your progress couldn't be read"
                         : "پیشرفت ذخیره‌شده‌ات خونده نشد");
      const test::TemporaryFolder folder;
      Save(edition).CopyTo(folder.Path());
      Json damaged = "all of it";
      {
        pelmora::Game game(On(folder.Path()));
        auto& store = game.world.Service<platform::Device>().store;
        const Json& record = *store.Find(SaveManager::GameData);
        if (lost == Lost::OnlyCity) damaged = With(record, "mapData.0", unreadableCity);
        if (lost == Lost::AnotherCity) {
          Json::Array cities = *record.Find("mapData")->As<Json::Array>();
          cities.push_back(unreadableCity);
          damaged = With(record, "mapData", cities);
        }
        ASSERT_TRUE(store.Set(SaveManager::GameData, damaged));
      }
      for (const bool first : {true, false}) {
        Driver driver(On(folder.Path()));
        Answer(driver, "enter " + Language(edition));
        EXPECT_EQ(Number(Answer(driver, "state"), "steps"),
                  lost == Lost::AnotherCity ? Number(Save(edition).undamaged, "steps") : 0);
        const Json toasts = Member(Answer(driver, "device"), "toasts");
        EXPECT_EQ(toasts.Text().find(told) != std::string::npos, first) << toasts.Text();
        EXPECT_EQ(Member(Stored(driver), SaveManager::UnreadableGameData), damaged);
        Answer(driver, "quit");
      }
    }
  }
}

}  // namespace
}  // namespace drive
