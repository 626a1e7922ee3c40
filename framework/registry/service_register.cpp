/*
 * Turns a register's data into entries of the ServiceLocator, in two stages. ReadData matches the
 * fields against the slot table and stores a function for each one that is set; OnWake then runs
 * those functions in the table's order. A mark shared by the game's registers decides which of
 * them empties the registry before adding to it.
 */
#include "framework/registry/service_register.h"

#include <algorithm>

#include "engine/data/reader.h"
#include "framework/registry/service_locator.h"

namespace pelmora {
namespace {

/// A field that a register's data may set, and the way from that data to a registration.
struct Slot {
  std::string_view field;
  // Each As<T> has this same signature, so one plain table can hold slots for services of
  // different types.
  std::function<void()> (*read)(const engine::Node&, engine::Reader&);
};

template <class T>
std::function<void()> As(const engine::Node& node, engine::Reader& reader) {
  // The reference is read now but tested only when the function runs. If it is empty by then,
  // nothing is registered, and an earlier T stays in place.
  return [service = reader.Read<Ref<T>>(node)] {
    if (service) ServiceLocator::Current().Register<T>(service);
  };
}

// True once a register has woken, until one is destroyed.
PerGame<bool> serviceLocatorRefreshed;

}  // namespace

// A slot is one line: `class` declares the service, so no header of the game is needed. That is also why this table
// must stay out of the unnamed namespace.
static constexpr Slot kSlots[] = {
    {"profileManager", As<class ProfileManager>},
    {"notEnoughItemDialog", As<class NotEnoughItem_Dialog>},
    {"limitedPrizesManager", As<class LimitedPrizesManager>},
    {"itemsManager", As<class ItemsManager>},
    {"vantrelManager", As<class VantrelManager>},
    {"rankingManager", As<class RankingManager>},
    {"missionManager", As<class MissionManager>},
    {"mapManager", As<class MapManager>},
    {"inAppMarketService", As<class InAppMarketService>},
    {"workerTaskSystem", As<class WorkerTaskSystem>},
    {"serverManager", As<class ServerManager>},
    {"playerRegisterManager", As<class PlayerRegisterManager>},
    {"gameActionsManager", As<class GameActionsManager>},
    {"checkInternetConnection", As<class CheckInternetConnection>},
    {"cityManager", As<class CityManager>},
    {"storageManager", As<class StorageManager>},
    {"customerManager", As<class CustomerManager>},
    {"moneyManager", As<class MoneyManager>},
    {"upgradePowerManager", As<class UpgradePowerManager>},
    {"workerManager", As<class WorkerManager>},
    {"player", As<class Player>},
    {"customerCreator", As<class CustomerCreator>},
    {"propertiesManager", As<class PropertiesManager>},
    {"buildingPlaceManager", As<class BuildingPlaceManager>},
    {"upgradePowerPlaceManager", As<class UpgradePowerPlaceManager>},
    {"pathRequestManager", As<class PathRequestManager>},
    {"pathFindingManager", As<class PathFindingManager>},
    {"gridCreator", As<class GridCreator>},
    {"tableManager", As<class TableManager>},
    {"playerLevelManager", As<class PlayerLevelManager>},
    {"cameraManager", As<class CameraManager>},
    {"particleAnimationManager", As<class PropertyItemParticleAnimationManager>},
    {"difficultCustomerManager", As<class DifficultCustomerManager>},
    {"playerSkinManager", As<class PlayerSkinManager>},
    {"tradeEventManager", As<class TradeEventManager>},
    {"localizationManager", As<class LocalizationManager>},
    {"cutSceneManager", As<class CutSceneManager>},
    {"arrowOnScreenManager", As<class ArrowOnScreenManager>},
    {"arrowLineManager", As<class ArrowLineManager>},
    {"firstTutorialManager", As<class FirstTutorialManager>},
    {"cityController", As<class CityController>},
    {"gameManager", As<class GameManager>},
    {"buildingSkinManager", As<class BuildingSkinManager>},
    {"timeScaleManager", As<class TimeScaleManager>},
    {"electronOnSplinePoolController", As<class ElectronOnSplinePoolController>},
    {"shopManager", As<class ShopManager>},
    {"vantrelPowerManager", As<class VantrelPowerManager>},
    {"vantrelPlaceManager", As<class VantrelPlaceManager>},
    {"uiManager", As<class UIManager>},
};

void ServiceRegister::ReadData(const engine::Node& node, engine::Reader& reader) {
  // These two are no slots, but a register's data may hold them; left out here, they would be
  // reported as unknown below.
  std::vector<std::string_view> known = {"enabled", "wakeOrder"};
  for (const Slot& slot : kSlots) {
    known.push_back(slot.field);
    const engine::Node* entry = node.Find(slot.field);
    // A null entry counts as not set. Its name is still known, so it passes the check below.
    if (entry && !entry->IsNull()) registrations.push_back(slot.read(*entry, reader));
  }
  // A second pass, over the data instead of the table, finds names that match no slot. Without it
  // a misspelt "playr" would be passed over in silence, and the service would be missed only when
  // something looked it up.
  for (const engine::Node& entry : reader.Entries(node)) {
    if (std::ranges::find(known, entry.key) != known.end()) continue;
    reader.Fail(entry,
                fmt::format("ServiceRegister has no slot '{}'; {}", entry.key, engine::Suggest(entry.key, known)));
  }
}

void ServiceRegister::OnWake() {
  // The exchange sets the mark and answers its old value. The first register gets false and clears
  // the registry; a second gets true and leaves the first one's services alone.
  if (!std::exchange(*serviceLocatorRefreshed, true)) ServiceLocator::Refresh();
  ServiceLocator::Initialize();
  // When two registers name the same service, the one that wakes later replaces the earlier entry.
  for (const auto& registration : registrations) registration();
}

// Lowers the mark, so that the next register to wake drops what the last scene registered before
// it adds its own.
void ServiceRegister::OnDestroy() { *serviceLocatorRefreshed = false; }

}  // namespace pelmora
