/*
 * Covers the small services a device offers: digests and sealing, the device id, settings, user
 * folders, preferences, browser intents and the journal. The tests are independent of one another
 * and work on temporary or in-memory folders. Several build the same object twice over one folder,
 * to show what is kept from run to run and what is read afresh.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/data/asset_store.h"
#include "platform/device_id.h"
#include "platform/user_folders.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Crypto, HmacSha1GivesThePublishedDigests) {
  // Digests are compared as lower-case hexadecimal, 40 digits for the 20 bytes of SHA-1.
  EXPECT_EQ(Hex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(Hex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Crypto, NoNonceIsUsedTwice) {
  const Cipher cipher("password");
  // Sealing the same text twice under one password gives different results, so sealed texts cannot
  // be compared to find out whether their contents are equal.
  EXPECT_NE(cipher.Seal("same"), cipher.Seal("same"));
}

TEST(DeviceId, IsSteadyAndNeverTheMachinesOwn) {
  const test::TemporaryFolder temporary;
  const std::string machineIdFile = temporary.Path() / "machine-id";
  MemoryFolder fromBefore, fresh;
  // There is no machine id file yet, so a random id is made and kept in the folder. It wins over
  // the file that appears later, while a fresh folder gets an id derived from the file's content,
  // not that content itself.
  const std::string random = FindDeviceId(fromBefore, machineIdFile);

  std::ofstream(machineIdFile) << "00112233445566778899aabbccddeeff\n";
  EXPECT_EQ(FindDeviceId(fromBefore, machineIdFile), random) << "or the save would no longer open";
  EXPECT_EQ(FindDeviceId(fresh, machineIdFile), "9400af494ded286f30aee2d519a78b61")
      << "existing saves depend on this derivation";
}

TEST(Settings, TheUsersFileOverridesOnlyWhatItSetsAndBadOnesAreExplained) {
  const test::TemporaryFolder temporary;
  const std::string file = temporary.Path() / "settings.yaml";
  engine::AssetStore assets({test::ShippedAssets()});
  // The user's file does not exist yet, which is no error: the shipped settings apply alone.
  const Settings defaults = LoadSettings(assets, file);
  EXPECT_EQ(defaults.market, GameMarket::GooglePlay);

  std::ofstream(file) << "market: Myket";
  EXPECT_EQ(LoadSettings(assets, file).market, GameMarket::Myket);
  EXPECT_EQ(LoadSettings(assets, file).savePasswordPrefix, defaults.savePasswordPrefix);
  std::ofstream(file) << "# nothing";
  EXPECT_EQ(LoadSettings(assets, file).market, GameMarket::GooglePlay);

  // An unknown market, a misspelled key, two refused settings and a list where a map belongs.
  // Every message must name the file, yet never repeat the value "sesame".
  for (const char* bad :
       {"market: Mykit", "serverHots: x", "savePasswordPrefix: sesame", "playerCodeSecret: sesame", "[1]"}) {
    std::ofstream(file) << bad;
    EXPECT_THAT([&] { LoadSettings(assets, file); },
                testing::ThrowsMessage<engine::DataError>(AllOf(HasSubstr(file), Not(HasSubstr("sesame")))));
  }
}

TEST(UserFolders, FollowTheEnvironmentUnlessItIsRelative) {
  setenv("HOME", "/home/sam", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  // A relative path is ignored as if the variable were unset, so the logs fall back to a folder
  // under HOME.
  setenv("XDG_STATE_HOME", "relative", 1);
  unsetenv("XDG_CONFIG_HOME");
  const UserFolders folders = UserFolders::Find("");
  EXPECT_EQ(folders.saves, "/data/pelmora");
  EXPECT_EQ(folders.logs, "/home/sam/.local/state/pelmora");
  EXPECT_EQ(folders.settingsFile, "/home/sam/.config/pelmora/settings.yaml");
}

TEST(Preferences, LastFromRunToRunAndStartAnewWhenDamaged) {
  const test::ExpectedErrors log;
  MemoryFolder folder;
  Preferences(folder).SetInt("seen", 4);
  EXPECT_EQ(Preferences(folder).GetInt("seen", -1), 4);
  // Text cut short, a list in place of a map, and a number written as a string: each gives the
  // caller's default instead of an exception.
  for (const char* damaged : {"{\"seen\": ", "[4]", "{\"seen\": \"4\"}"}) {
    folder.files["preferences.json"] = damaged;
    EXPECT_EQ(Preferences(folder).GetInt("seen", -1), -1) << damaged;
  }
}

TEST(Handset, OnlyWebAddressesReachTheBrowser) {
  Handset handset;
  std::vector<std::string> opened;
  handset.desktop.openInBrowser = [&](const std::string& address) { return opened.emplace_back(address), true; };
  // The scheme is matched without regard to case. Other schemes, an option, an empty host, a space
  // and a line break are all kept from the browser, though all eight intents are still recorded.
  for (const char* address : {"https://a.example/x?y=1", "file:///etc/passwd", "market://details?id=x", "--help",
                              "http://", "https://a.example/ --flag", "https://a\n", "HTTP://b.example"}) {
    handset.OpenIntent({std::string(Handset::kViewAction), address});
  }
  EXPECT_THAT(opened, ElementsAre("https://a.example/x?y=1", "HTTP://b.example"));
  EXPECT_EQ(handset.intents.Take().size(), 8u);
}

TEST(Journal, KeepsOnlyTheLatest) {
  Journal<int> journal;
  for (int i = 1; i <= 100'000; ++i) journal.Add(i);
  const std::vector<int> kept = journal.Take();
  // Only an upper bound is checked, so the journal may hold fewer entries than its capacity; the
  // newest must be among them.
  EXPECT_LE(kept.size(), Journal<int>::kCapacity);
  EXPECT_EQ(kept.back(), 100'000);
  EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace platform
