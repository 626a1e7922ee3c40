/*
 * Loads small scenes whose ServiceRegister components fill named slots, then looks the services up
 * by type through Locate and ServiceLocator. Locate throws when nothing is registered, while Get
 * only returns false.
 */
#include "framework/actions/game_actions_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/timing/time_scale_manager.h"
#include "tests/framework/framework_stage.h"
#include "tests/support/expected_errors.h"

namespace pelmora {
namespace {

using Registry = test::FrameworkStage;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Registry, RegistersOfOneSceneAddUpAndTheNextSceneStartsEmpty) {
  assets.AddFile("city.yaml", "{name: City, TimeScaleManager: {}, ServiceRegister: {timeScaleManager: .}}");
  Load(R"(
- {name: Services, GameActionsManager: {}, TimeScaleManager: {}}
- {name: Register, ServiceRegister: {gameActionsManager: /Services, timeScaleManager: /Services}}
)");
  EXPECT_EQ(Locate<TimeScaleManager>()->Self().name, "Services");
  Template::Named("city").Create();
  // The later register replaces the one slot that it names; the other keeps the service of the
  // first register.
  EXPECT_EQ(Locate<TimeScaleManager>()->Self().name, "City");
  EXPECT_EQ(Locate<GameActionsManager>()->Self().name, "Services");

  // This scene registers a TimeScaleManager only, so the GameActionsManager of the scene before
  // must be gone.
  Load("- use: city");
  Ref<GameActionsManager> gone;
  Ref<Component> base;
  EXPECT_FALSE(ServiceLocator::Current().Get(gone));
  // Lookup goes by the exact type: a registered TimeScaleManager is not found as a Component.
  EXPECT_FALSE(ServiceLocator::Current().Get(base));

  const test::ExpectedErrors log;
  EXPECT_THROW(Locate<GameActionsManager>(), InvalidOperation);
  ServiceLocator::Current().Unregister<TimeScaleManager>();
  // The first call removes the service silently, the second finds none and logs an error.
  ServiceLocator::Current().Unregister<TimeScaleManager>();
  EXPECT_THAT(log.errors, ElementsAre("GameActionsManager not registered with ServiceLocator",
                                      HasSubstr("Attempted to unregister service of type TimeScaleManager")));
}

TEST_F(Registry, AMisspeltSlotStopsTheLoad) {
  // The message must contain the right spelling of the slot, not just the wrong one.
  EXPECT_THAT([&] { Load("- {name: A, ServiceRegister: {timeScaleManger: .}}"); },
              testing::ThrowsMessage<engine::DataError>(HasSubstr("timeScaleManager")));
}

}  // namespace
}  // namespace pelmora
