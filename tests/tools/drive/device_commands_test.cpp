/*
 * Runs the game's `services` scene through a Driver with a device id chosen by the test, and
 * checks which device can open a save and what `save` and `device` answer. The drivers of one test
 * share its data folder, so a later one finds what an earlier one stored.
 */
#include <gmock/gmock.h>

#include "framework/saves/save_manager.h"
#include "tests/support/folders.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DeviceCommands : public testing::Test {
 protected:
  pelmora::GameOptions On(std::string deviceId) const {
    return {.assets = {test::TestsFolder() / "assets"},
            .firstScene = "services",
            .device = {.dataDir = folder.Path(), .deviceId = std::move(deviceId)}};
  }

  test::TemporaryFolder folder;
};

TEST_F(DeviceCommands, TheSaveOpensOnlyOnItsOwnDeviceAndAnotherIsToldWhy) {
  {
    // The inner scope ends this driver before the next one starts on the same folder.
    const Driver first(On("0123456789-first"));
    pelmora::SaveManager::Save(pelmora::SaveManager::USER_ID, 42);
  }
  // This id differs from the first but also begins with 0123456789-, and the stored 42 is still
  // read.
  EXPECT_THAT(Driver(On("0123456789-same ten")).Execute("save").Text(), HasSubstr(R"("store":{"USER_ID":42})"));

  Driver stranger(On("another"));
  stranger.Execute("wait 0.1");
  EXPECT_THAT(stranger.Execute("save").Text(), HasSubstr(R"("store":{})"));
  EXPECT_THAT(stranger.Execute("device").Text(), HasSubstr("belongs to another device"));
}

TEST_F(DeviceCommands, TheHandsetReportsWhatHappenedSinceTheLastCall) {
  Driver driver(On("phone"));
  for (const char* line : {"wait 0.1", "offline", "pause"}) driver.Execute(line);
  EXPECT_FALSE(engine::Service<platform::Device>().handset.isOnline);
  EXPECT_THAT(driver.Execute("save").Text(), HasSubstr(R"("reminderNotificationID02":2)"));
  EXPECT_THAT(driver.Execute("device").Text(),
              AllOf(HasSubstr(R"("smallIcon":"icon_small")"), HasSubstr(R"("pendingReminders":2)"),
                    HasSubstr(R"("analytics":[{"kind":"initialize"}])")));

  for (const char* line : {"resume", "online"}) driver.Execute(line);
  EXPECT_TRUE(engine::Service<platform::Device>().handset.isOnline);
  // Resuming has withdrawn the reminders that the pause set, so the pending count goes from 2 to
  // 0.
  EXPECT_THAT(driver.Execute("device").Text(), HasSubstr(R"("reminders":[],"pendingReminders":0)"));
}

}  // namespace
}  // namespace drive
