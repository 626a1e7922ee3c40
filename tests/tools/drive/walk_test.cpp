/*
 * Sends text commands to one running game and checks the replies, then hides the heads-up display
 * twice to check how the longest stall is measured.
 */
#include <gmock/gmock.h>

#include "tests/support/folders.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

TEST(Walking, GoesOnlyWhereAPlayerCouldAndSitsOutTours) {
  test::TemporaryFolder folder;
  Driver driver({.device = {.dataDir = folder.Path()}});
  const char* const ok = R"({"ok":true})";
  // The order matters, as all lines share one driver: the Lobby is refused at first and reached
  // only after the walk to the Door, and the two seconds waited while frozen must leave
  // longestStall at 0.
  const std::pair<const char*, const char*> cases[] = {{"enter de", "en or fa"},
                                                       {"enter fa", ok},
                                                       {"expect locale == fa", ok},
                                                       {"walk /Neighbourhood/Places/Lobby", "there is no way"},
                                                       {"walk /Neighbourhood/Spots/Water", "is hidden"},
                                                       {"grant money 100", ok},
                                                       {"walk /Neighbourhood/Spots/Door", ok},
                                                       {"wait 2", ok},
                                                       {"expect frozen == true", ok},
                                                       {"walk /Neighbourhood/Places/Lobby", ok},
                                                       {"expect longestStall == 0", ok}};
  for (const auto& [line, answer] : cases) EXPECT_THAT(driver.Execute(line).Text(), testing::HasSubstr(answer)) << line;

  // With the heads-up display gone, there is neither a joystick nor a button.
  engine::Object& hud = *driver.World().Root().Find("/Canvas/Main");
  // The longer stretch comes first, so that 2 can only be the maximum: the latest would give 1,
  // the sum 3.
  for (const double seconds : {2.0, 1.0}) {
    hud.SetActive(false);
    driver.Wait(seconds);
    hud.SetActive(true);
    // Time with the display back keeps the two stretches from running together.
    driver.Wait(0.1);
  }
  EXPECT_EQ(driver.Execute("expect longestStall == 2").Text(), ok);
}

}  // namespace
}  // namespace drive
