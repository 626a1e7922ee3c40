/*
 * Turns game events into calls on the device's analytics service, with enum members sent by name.
 * Custom dimension 1 carries the store or the latest screen or action, and dimension 3 the test
 * group. The component that becomes the single instance initialises the service one frame after it
 * wakes.
 */
#include "framework/device/analytics_manager.h"

#include "framework/progress/game_data_loader.h"
#include "framework/registry/singleton.h"
#include "platform/device.h"

namespace pelmora {
namespace {

constexpr int kScreenDimension = 1;
constexpr int kTestGroupDimension = 3;

platform::Analytics& Analytics() { return Service<platform::Device>().analytics; }

}  // namespace

void AnalyticsManager::PlayerPurchased(int price, std::string_view id) {
  Analytics().BusinessEvent("USD", price, EnumName(ResourceType::Purchase), id, "cart_type");
}

void AnalyticsManager::ResourcesStatus(bool isGained, ResourceCurrency currency, int amount, ResourceType source,
                                       std::string_view id) {
  // The direction is carried by the flow, and the amount is passed on unchanged.
  const auto flow = isGained ? platform::ResourceFlow::Source : platform::ResourceFlow::Sink;
  Analytics().ResourceEvent(flow, EnumName(currency), amount, EnumName(source), id);
}

void AnalyticsManager::StartLevel(int levelIndex) {
  // For city 2 and level 5 the id is "City_ID_2_Level_Index_5". Changing this format would split a
  // level's reports under two names.
  const std::string id = fmt::format("City_ID_{}_Level_Index_{}", GameDataLoader::ActiveCityId(), levelIndex);
  Analytics().ProgressionEvent(platform::ProgressionStatus::Start, id);
}

void AnalyticsManager::SetMarketDimension(GameMarket store) { Custom(EnumName(store)); }

void AnalyticsManager::Custom(std::string_view ev) { Analytics().SetCustomDimension(kScreenDimension, ev); }

void AnalyticsManager::NewPlayerJoined() { CustomEvent("NewPlayer"); }

void AnalyticsManager::CustomEvent(std::string_view ev) { Analytics().DesignEvent(ev, 1); }

// The prefix groups the steps: "Walk" is reported as "Tutorial:Walk".
void AnalyticsManager::TutorialStage(std::string_view step) { CustomEvent(fmt::format("Tutorial:{}", step)); }

void AnalyticsManager::LogErrorEvent(platform::ErrorSeverity severity, std::string_view message) {
  Analytics().ErrorEvent(severity, message);
}

void AnalyticsManager::SetABTestDimension(std::string_view /*activeTest*/, std::string_view group) {
  Analytics().SetCustomDimension(kTestGroupDimension, group);
}

void AnalyticsManager::OnWake() {
  // A component that does not become the instance skips this, so it does not initialise the
  // service a second time.
  if (BecomeSingleton(instance, *this)) Start(StartService());
}

Routine AnalyticsManager::StartService() {
  co_await NextFrame();
  Analytics().Initialize();
}

}  // namespace pelmora
