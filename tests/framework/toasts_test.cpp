/*
 * Plays toasts through the ToastManager singleton and reads what is on screen from the active
 * children of its object. Views are reused once they have faded, so the number of children tells
 * how many were ever needed at once. The last test checks that trouble with the save file and
 * messages from the device reach the player as toasts.
 */
#include <set>

#include "framework/saves/save_manager.h"
#include "framework/toasts/toast_manager.h"
#include "framework/toasts/toast_reference.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// From the top down.
std::vector<std::string> OnScreen() {
  std::vector<std::string> texts;
  for (const Object* view : ToastManager::instance->Self().Children()) {
    // Views that have faded stay as inactive children for reuse, so they are skipped.
    if (view->IsActive()) texts.push_back(view->Get<ToastReference>().text->Text());
  }
  return texts;
}

using Toasts = test::FrameworkStage;

TEST_F(Toasts, ViewsAreMadeOnlyWhileAllAreBusyAndFadeEvenWhenGameTimeStandsStill) {
  Load("- use: singletons");
  // With game time stopped, the toasts can fade only if they run on another clock.
  Time().SetScale(0);
  for (const char* text : {"a", "b", "c"}) ToastManager::instance->PlayToast(text);
  // A second load of the singletons must neither replace the manager nor clear its toasts.
  Load("- use: singletons");
  RunSeconds(1);
  EXPECT_THAT(OnScreen(), ElementsAre("a", "b", "c"));
  RunSeconds(3);
  EXPECT_THAT(OnScreen(), IsEmpty());
  ToastManager::instance->PlayToast("d");
  RunSeconds(1);
  EXPECT_THAT(OnScreen(), ElementsAre("d"));
  // Three were busy at once, so three views were made, and "d" took one of them.
  EXPECT_EQ(ToastManager::instance->Self().ChildCount(), 3);
}

TEST_F(Toasts, EveryKindHasItsOwnTextInEveryLocale) {
  Load("- use: singletons");
  for (const engine::Locale locale : engine::kLocales) {
    Service<engine::Localization>().Select(locale);
    for (int kind = 0; kind <= static_cast<int>(ToastTextType::ComingSoon); ++kind) {
      // No frame runs between the calls, so no toast can fade and all are still on screen when
      // they are read.
      ToastManager::instance->PlayToast(static_cast<ToastTextType>(kind), "7***");
    }
  }
  const std::vector<std::string> texts = OnScreen();
  // The set drops repeats, so a text shared by two kinds or two locales would lower the count.
  EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), 14u);
  EXPECT_THAT(texts, testing::Not(testing::Contains("")));
  // The argument is put in as it stands, asterisks included.
  EXPECT_EQ(texts[5], "Reach level 7*** first");
}

/// A save folder that can be made to refuse all writing.
struct LockableFolder : platform::MemoryFolder {
  void Write(const std::string& name, std::string_view content) override {
    // Thrown before anything is stored, so a refused write leaves the old content in the folder.
    if (isReadOnly) throw platform::FileError("read-only");
    MemoryFolder::Write(name, content);
  }

  bool isReadOnly = false;
};

TEST(DeviceNotices, ThePlayerIsToldOnceOfEachTroubleWithTheSaveAndSeesMessages) {
  const test::ExpectedErrors log;
  const auto folder = std::make_shared<LockableFolder>();
  // Not readable as a save, which is what brings up the "damaged" notice.
  folder->files["save.dat"] = "scribble";
  // A plain Stage, because FrameworkStage asks for its Device while it is being built, and this
  // test must provide one with its own folder first.
  test::Stage stage;
  test::AddTypesOfTheFramework(stage.types);
  auto& device = stage.world.Provide<platform::Device>(platform::Device::Options{.folder = folder});
  // Two scenes, so that a notice repeated with each load would show up twice.
  for (int scene = 0; scene < 2; ++scene) {
    stage.Load("- use: singletons");
    stage.RunSeconds(2);
  }
  folder->isReadOnly = true;
  SaveManager::Save(SaveManager::USER_ID, 1);
  // The second refused save must not add a second notice.
  SaveManager::Save(SaveManager::USER_ID, 2);
  device.handset.ShowMessage("Your code is 1234");
  EXPECT_THAT(OnScreen(), ElementsAre(HasSubstr("damaged"), HasSubstr("couldn't be saved"), "Your code is 1234"));
  // The value is still kept in memory although neither write reached the folder.
  EXPECT_EQ(SaveManager::Load(SaveManager::USER_ID, 0), 2);
}

}  // namespace
}  // namespace pelmora
