// The Persian edition on the game's own server, when the server no longer accepts the account that the device keeps:
// the player is told so, not that the device is offline, and may play on with a new account, which keeps the game of
// the device and its purchases, with the old account kept beside the new.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/text/localization.h"
#include "framework/saves/save_manager.h"
#include "platform/device.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"
#include "tests/tools/drive/answers.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using pelmora::SaveManager;
namespace fs = std::filesystem;

constexpr uint64_t kLaterSeed = 2;  ///< So that a server that starts anew does not draw the old key again.

pelmora::GameOptions On(const fs::path& folder, const fs::path& serverFolder = {}) {
  pelmora::GameOptions options{.serverFolder = serverFolder.string(), .device = {.dataDir = folder}};
  options.world.seed = kLaterSeed;
  return options;
}

/// What the store keeps under `key` and the places beside it, as the game sets them aside.
std::vector<Json> KeptAside(const Json& store, SaveManager::Key key) {
  std::vector<Json> kept;
  for (int nth = 1; nth <= SaveManager::kMostSetAside; ++nth) {
    if (const Json* value = store.Find(SaveManager::SetAsideKey(key, nth))) kept.push_back(*value);
  }
  return kept;
}

/// A Persian player with six steps bought and a store purchase paid while the server could not be reached, so that
/// the device keeps it for the server's check. Made once.
struct Prepared {
  Prepared() {
    pelmora::GameOptions options{.device = {.dataDir = save.Path()}};
    Driver driver(options);
    for (const char* line : {"enter fa", "autoplay 300 steps 6", "wait 1", "tap LevelUpDialog.EarnRewards", "wait 1"}) {
      Answer(driver, line);
    }
    for (const char* line : {"server hold", "billing buy", "tap ShopManager.OnClickOpenShop", "wait 1.5",
                             "tap /Shop/Dialog/Panel/List/Content/Pack 1/Buy", "wait 16", "expect keptPurchases == 1",
                             "tap ShopDialog.OnClickClose"}) {
      Answer(driver, line);
    }
    steps = Number(Answer(driver, "state"), "steps");
    store = Member(Answer(driver, "save"), "store");
    Answer(driver, "quit");
  }

  test::TemporaryFolder save;
  int steps = 0;
  Json store;
};

const Prepared& Player() {
  static const Prepared player;
  return player;
}

/// How the account goes wrong: a value written under a key of the store, or the server's data lost.
struct Refusal {
  const char* what;
  SaveManager::Key key;
  std::string json;  ///< Empty: the store is as it was, and the server starts with no accounts.
};

void PlayOnWithANewAccount(const Refusal& refusal) {
  const Prepared& player = Player();
  const test::TemporaryFolder folder;
  const test::TemporaryFolder emptyServer;
  fs::copy(player.save.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path serverFolder = refusal.json.empty() ? emptyServer.Path() : fs::path();
  // What the start finds under the user id and the key, the damaged value among them.
  Json heldId = *player.store.Find(SaveManager::USER_ID);
  Json heldKey = *player.store.Find(SaveManager::SECRET_KEY);
  if (!refusal.json.empty()) {
    pelmora::Game game(On(folder.Path()));
    const Json written = *Json::Parse(refusal.json);
    ASSERT_TRUE(game.world.Service<platform::Device>().store.Set(refusal.key, written));
    (refusal.key == SaveManager::USER_ID ? heldId : heldKey) = written;
  }

  const test::ExpectedErrors log;
  Json newId, newKey;
  {
    Driver driver(On(folder.Path(), serverFolder));
    const Json entered = driver.Execute("enter fa");
    EXPECT_THAT(Member(entered, "error").Text(), testing::HasSubstr("does not accept the account")) << entered.Text();
    auto& texts = driver.World().Service<engine::Localization>();
    const std::string shown = Member(Answer(driver, "ui"), "widgets").Text();
    EXPECT_THAT(shown, testing::HasSubstr(Json(texts.Text("startup.refused")).Text()));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr(Json(texts.Text("startup.offline")).Text())));
    EXPECT_THAT(shown, testing::HasSubstr("SplashScreenManager.PlayerEnterConnection")) << "the retry stays";

    for (const char* line :
         {"tap SplashScreenManager.OnClickNewAccount", "enter fa", "wait 3", "expect keptPurchases == 0"}) {
      Answer(driver, line);
    }
    const Json state = Answer(driver, "state");
    EXPECT_EQ(Number(state, "steps"), player.steps);
    EXPECT_EQ(Member(state, "regionBound"), Json(true));
    EXPECT_GE(Number(state, "gems"), 50) << "the purchase paid before was granted to the new account";
    EXPECT_GE(Number(state, "uploads"), 1);
    Answer(driver, "quit");
  }
  // The old key is kept beside the new one on the device alone: the upload left it out, and the server holds no key
  // in the clear.
  if (const std::string* key = heldKey.As<std::string>()) {
    std::string held;
    for (const auto& file : fs::directory_iterator(serverFolder.empty() ? folder.Path() / "server" : serverFolder)) {
      std::ifstream in(file.path(), std::ios::binary);
      held += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_NE(held.find(SaveManager::SetAsideKey(SaveManager::USER_ID)), std::string::npos) << "it has the upload";
    EXPECT_EQ(held.find(*key), std::string::npos) << "the server's data holds the old key";
  }

  // What the next start finds: the new account, with the old one beside it.
  {
    Driver driver(On(folder.Path(), serverFolder));
    const Json store = Member(Answer(driver, "save"), "store");
    newId = Member(store, SaveManager::USER_ID);
    newKey = Member(store, SaveManager::SECRET_KEY);
    EXPECT_NE(newKey, heldKey);
    EXPECT_TRUE(newId.As<int64_t>() && *newId.As<int64_t>() > 0) << newId.Text();
    EXPECT_THAT(KeptAside(store, SaveManager::USER_ID), testing::Contains(heldId));
    EXPECT_THAT(KeptAside(store, SaveManager::SECRET_KEY), testing::Contains(heldKey));

    // It logs in at once, into the same game.
    Answer(driver, "enter fa");
    EXPECT_EQ(Number(Answer(driver, "state"), "steps"), player.steps);
    const Json again = Member(Answer(driver, "save"), "store");
    EXPECT_EQ(Member(again, SaveManager::USER_ID), newId);
    EXPECT_EQ(Member(again, SaveManager::SECRET_KEY), newKey);
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(RefusedAccount, APlayerWhoseAccountTheServerRefusesIsToldSoAndPlaysOnWithANewOneKeepingTheOld) {
  const Refusal refusals[] = {
      {"the server's data is lost", SaveManager::USER_ID, ""},
      {"another key", SaveManager::SECRET_KEY, R"("0123456789abcdef0123456789abcdef")"},
      {"a number for the key", SaveManager::SECRET_KEY, "1234"},
      {"a list for the key", SaveManager::SECRET_KEY, R"(["a"])"},
      {"a user id past the largest", SaveManager::USER_ID, "2147483648"},
      {"a negative user id", SaveManager::USER_ID, "-5"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    PlayOnWithANewAccount(refusal);
  }
}

}  // namespace
}  // namespace drive
