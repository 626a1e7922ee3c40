/*
 * Drives a SaveStore through refused disk operations, power cuts, damaged bytes, a foreign
 * password and a size limit, and checks which round can still be read afterwards. SaveRound writes
 * one number under two keys, RoundOf reads it back, and AfterRounds prepares a folder with earlier
 * saves. FailingFolder keeps files in memory, counts down a budget of operations, and gives
 * through AfterPowerCut the folder on which a fresh store is opened. Reopening matters, because a
 * store whose commit failed still holds the newer values in memory.
 */
#include "platform/store/save_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <set>

#include "platform/store/disk_folder.h"
#include "tests/support/expected_errors.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;
using Condition = SaveStore::Condition;
using Files = std::map<std::string, std::string>;

constexpr std::string_view kPassword = "hunter2-pass";

/// A disk that refuses every operation from a chosen one on, and knows what a power cut would leave.
class FailingFolder : public MemoryFolder {
 public:
  // The earlier files count as durable from the start: they are in both maps, and none of their
  // content is unsynced.
  explicit FailingFolder(const Files& initial) { files = namesSynced = initial; }

  // With 3 here, three operations succeed and each later one throws, until a test sets the number
  // again.
  int operationsLeft = INT_MAX;

  bool Has(const std::string& name) override {
    Spend();
    return MemoryFolder::Has(name);
  }
  void Write(const std::string& name, std::string_view content) override {
    // Half of the content is stored before the budget is asked, so a refused write leaves a torn
    // file behind.
    files[name] = content.substr(0, content.size() / 2);
    Spend();
    files[name] = content;
    unsynced.emplace(content);
  }
  void Sync(const std::string& name) override {
    // Spending comes before the effect here, in Rename and in SyncNames, so a refused call changes
    // nothing.
    Spend();
    unsynced.erase(files.at(name));
  }
  void Rename(const std::string& from, const std::string& to) override {
    Spend();
    MemoryFolder::Rename(from, to);
  }
  void SyncNames() override {
    Spend();
    namesSynced = files;
  }

  /// Content that was never synced is gone; the latest renames may have reached the disk or not.
  MemoryFolder AfterPowerCut(bool renamesArrived) const {
    MemoryFolder left;
    left.files = renamesArrived ? files : namesSynced;
    for (auto& [name, content] : left.files) {
      if (unsynced.contains(content)) content.clear();
    }
    return left;
  }

 private:
  void Spend() {
    if (operationsLeft-- <= 0) throw FileError("no space left");
  }

  // Keyed by content and not by name, so a file that is renamed before it was synced still loses
  // its bytes in a power cut.
  std::set<std::string> unsynced;
  // The files as they stood at the last SyncNames; renames made since then are not in it.
  Files namesSynced;
};

// Both numbers are set in one group, so a store that shows two different ones holds a torn save.
// The third value is a text that the tests search for in the file and the log, where it must not
// appear.
bool SaveRound(SaveStore& store, int round) {
  return store.Together([&] {
    store.Set("money", round);
    store.Set("steps", round);
    store.Set("SECRET_KEY", "open-sesame");
  });
}

/// 0 for an empty store. Fails the test when the store holds parts of two rounds.
int64_t RoundOf(const SaveStore& store) {
  if (store.Values() == Json(Json::Object())) return 0;
  EXPECT_TRUE(store.Find("money") && store.Find("steps") && *store.Find("money") == *store.Find("steps"));
  return *store.Find("money")->As<int64_t>();
}

MemoryFolder AfterRounds(int rounds) {
  MemoryFolder folder;
  SaveStore store(folder, kPassword);
  for (int round = 1; round <= rounds; ++round) SaveRound(store, round);
  return folder;
}

TEST(SaveStore, WhicheverOperationOfACommitFailsTheSaveIsWholeAndTheNextSaveTriesAgain) {
  for (const int before : {0, 1, 2}) {
    bool saved = false;
    // The budget grows by one until a commit gets through, so each of its operations is the first
    // to fail once, and the test need not know how many there are.
    for (int allowed = 0; !saved; ++allowed) {
      SCOPED_TRACE(fmt::format("{} earlier saves, {} operations allowed", before, allowed));
      test::ExpectedErrors log;
      FailingFolder folder(AfterRounds(before).files);
      SaveStore store(folder, kPassword);
      // Set only after the store is open, so that the operations of the opening are not counted.
      folder.operationsLeft = allowed;
      saved = SaveRound(store, before + 1);
      EXPECT_EQ(log.errors.size(), saved ? 0u : 1u);

      for (const bool renamesArrived : {false, true}) {
        MemoryFolder left = folder.AfterPowerCut(renamesArrived);
        const SaveStore reopened(left, kPassword);
        // A commit that reports failure may still have reached the disk. With 2 earlier saves, a
        // failure may show round 2 or 3, but a success must show 3.
        EXPECT_THAT(RoundOf(reopened), AnyOf(before + 1, saved ? before + 1 : before));
        EXPECT_EQ(reopened.ConditionAtOpening(), Condition::Whole);
      }

      // The failed round is still in the store's memory, so setting money to the value it already
      // has must write that whole round.
      folder.operationsLeft = INT_MAX;
      EXPECT_TRUE(store.Set("money", before + 1)) << "even a save that changes nothing catches up";
      // The latest renames are taken as lost here, so the retry passes only if it has synced the
      // names as well.
      MemoryFolder left = folder.AfterPowerCut(false);
      EXPECT_EQ(RoundOf(SaveStore(left, kPassword)), before + 1);
      EXPECT_THAT(log.wholeLog, Not(AnyOf(HasSubstr("sesame"), HasSubstr("hunter2"))));
    }
  }
}

TEST(SaveStore, ACommitCutOffBetweenItsRenamesIsFinishedAtTheNextOpening) {
  for (const int before : {0, 2}) {
    SCOPED_TRACE(fmt::format("{} earlier saves", before));
    const test::ExpectedErrors log;
    FailingFolder folder(AfterRounds(before).files);
    SaveStore store(folder, kPassword);
    // The draft is written and synced, the save before it moved aside if there is one, and then the game is killed.
    folder.operationsLeft = before == 0 ? 3 : 4;
    EXPECT_FALSE(SaveRound(store, before + 1));
    MemoryFolder left = folder.AfterPowerCut(true);
    ASSERT_FALSE(left.Has("save.dat"));

    const SaveStore reopened(left, kPassword);
    EXPECT_EQ(RoundOf(reopened), before + 1);
    EXPECT_EQ(reopened.ConditionAtOpening(), Condition::Whole);
    // The opening itself has changed the folder: the draft now stands as save.dat, before any
    // further save.
    EXPECT_TRUE(left.Has("save.dat"));
    EXPECT_FALSE(left.Has("save.new.dat"));
  }
}

TEST(SaveStore, ADamagedSaveIsSetAsideAndThePreviousCopyIsUsed) {
  const test::ExpectedErrors log;
  const MemoryFolder good = AfterRounds(2);
  const std::string& whole = good.files.at("save.dat");
  EXPECT_THAT(whole, Not(HasSubstr("sesame")));

  std::vector<std::string> damages = {whole + "x"};
  // For each byte, one copy is cut off just before it and one has its lowest bit flipped. At 0 the
  // first is an empty file.
  for (size_t i = 0; i < whole.size(); ++i) {
    damages.push_back(whole.substr(0, i));
    damages.emplace_back(whole)[i] ^= 1;
  }
  for (const std::string& damaged : damages) {
    MemoryFolder folder = good;
    folder.files["save.dat"] = damaged;
    SaveStore store(folder, kPassword);
    ASSERT_EQ(RoundOf(store), 1);
    ASSERT_EQ(store.ConditionAtOpening(), Condition::Restored);
    // The next save must not destroy the damaged bytes: they stay, unchanged, under a name of
    // their own.
    SaveRound(store, 3);
    ASSERT_THAT(folder.files, Contains(Pair("save.set-aside-1.dat", damaged)));
  }

  MemoryFolder folder = good;
  // Damage to the previous copy alone costs nothing: round 2 is still read from save.dat.
  folder.files["save.previous.dat"].pop_back();
  EXPECT_EQ(RoundOf(SaveStore(folder, kPassword)), 2);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(SaveStore, AnotherDeviceNeverOverwritesTheSaveAndItsOwnDeviceFindsItAgain) {
  const Files original = AfterRounds(2).files;
  for (int allowed = 0; allowed < 20; ++allowed) {
    SCOPED_TRACE(allowed);
    const test::ExpectedErrors log;
    FailingFolder folder(original);
    folder.operationsLeft = 3 + allowed;  // Looking around comes first; then the disk fails somewhere in setting aside.
    {
      SaveStore stranger(folder, "another device");
      EXPECT_EQ(stranger.ConditionAtOpening(), Condition::Lost);
      EXPECT_EQ(RoundOf(stranger), 0);
      folder.operationsLeft = INT_MAX;
      // With a current and a previous file in use, three saves would push out both originals if
      // they had not been set aside.
      for (const int round : {7, 8, 9}) EXPECT_TRUE(SaveRound(stranger, round));
    }
    // The content is looked for under any name, since setting aside may rename the files.
    for (const auto& [name, content] : original) EXPECT_THAT(folder.files, Contains(Pair(testing::_, content)));
    EXPECT_EQ(RoundOf(SaveStore(folder, kPassword)), 2);
    EXPECT_EQ(SaveStore(folder, kPassword).ConditionAtOpening(), Condition::Whole) << "the player is told once";
  }
}

TEST(SaveStore, AGroupThatThrowsChangesNothing) {
  MemoryFolder folder = AfterRounds(1);
  SaveStore store(folder, kPassword);
  // The inner group ends normally, but it must not commit by itself, because the outer one throws
  // afterwards.
  const auto halfDone = [&] {
    store.Together([&] { store.Set("money", 2); });
    throw std::logic_error("midway");
  };
  EXPECT_THROW(store.Together(halfDone), std::logic_error);
  EXPECT_EQ(RoundOf(store), 1);
  EXPECT_EQ(RoundOf(SaveStore(folder, kPassword)), 1);
}

TEST(SaveStore, TheRawTextCarriesTheSaveToAnotherDevice) {
  MemoryFolder here = AfterRounds(2), there;
  const std::string text = SaveStore(here, kPassword).RawText();
  SaveStore recovered(there, "another device");
  recovered.Set("stale", true);
  EXPECT_TRUE(recovered.ReplaceRawText(text));
  // Two of these are valid JSON but no object, and the last is cut off. The comparison below shows
  // that a refusal keeps the text accepted before.
  for (const char* refused : {"", "null", "[1]", "{\"money\":"}) EXPECT_FALSE(recovered.ReplaceRawText(refused));
  EXPECT_EQ(SaveStore(there, "another device").RawText(), text);
}

TEST(SaveStore, ThePasswordTakesTenCharactersOfTheDeviceId) {
  EXPECT_EQ(StorePassword("prefix", "0123456789a"), "prefix0123456789");
  EXPECT_EQ(StorePassword("prefix", "012"), "prefix012");
}

TEST(DiskFolder, AFullDiskLeavesTheOldSaveWhole) {
  const test::TemporaryFolder temporary;
  const test::ExpectedErrors log;
  DiskFolder folder(temporary.Path() / "not/yet/there");
  SaveStore store(folder, kPassword);
  ASSERT_TRUE(SaveRound(store, 1));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. The hard one stays, since an ordinary process could not raise
  // it again.
  const rlimit tiny{.rlim_cur = 40, .rlim_max = usual.rlim_max};
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // that the store can report.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  // Round 3 is tried only because round 2 failed. The two failures together must log a single
  // error.
  const bool saved = SaveRound(store, 2) || SaveRound(store, 3);
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("could not be saved")));
  EXPECT_EQ(RoundOf(SaveStore(folder, kPassword)), 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(RoundOf(SaveStore(folder, kPassword)), 3);
}

TEST(DiskFolder, ASecondGameAndASaveThatCannotBeReadAreRefused) {
  const test::TemporaryFolder temporary;
  {
    const DiskFolder first(temporary.Path());
    EXPECT_THAT([&] { DiskFolder second(temporary.Path()); }, ThrowsMessage<FileError>(HasSubstr("already running")));
  }
  DiskFolder next(temporary.Path());
  // A folder in place of the file exists but cannot be read. The opening must throw, not start as
  // an empty store.
  std::filesystem::create_directory(temporary.Path() / "save.dat");
  EXPECT_THROW(SaveStore(next, kPassword), FileError);
}

}  // namespace
}  // namespace platform
