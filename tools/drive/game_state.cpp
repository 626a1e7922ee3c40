/*
 * Reads the live game and turns it into JSON members for the driver's answers. Everything is
 * computed afresh at each call from the located managers and from walks over the city's objects;
 * nothing is cached or changed. AddGameState gives the full picture and builds on Owned, which
 * sums up the player's property, while Progress gives a short one. All three take a missing Player
 * to mean that no game scene is loaded, and must check that before they use Locate.
 */
#include "tools/drive/game_state.h"

#include <algorithm>
#include <cmath>

#include "framework/progress/game_data_loader.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "framework/saves/save_manager.h"
#include "game/events/occurrences/sport_machines_occurrence.h"
#include "game/events/thief_hacker/thief_hacker_game_event.h"
#include "game/events/trade_room/trade_event_room.h"
#include "game/progression/buildings/building_place.h"
#include "game/progression/buildings/building_place_manager.h"
#include "game/progression/cities/city_controller.h"
#include "game/progression/level/player_level_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_creator.h"
#include "game/simulation/difficult_customers/difficult_customer_manager.h"
#include "game/simulation/energy/miner.h"
#include "game/simulation/money/money_place_controller.h"
#include "game/simulation/player/player.h"
#include "game/simulation/storages/digytal_item_storage.h"
#include "game/simulation/storages/item_storage.h"
#include "game/simulation/storages/player_bag.h"
#include "game/simulation/workers/worker_manager.h"
#include "online/server/server_manager.h"
#include "online/store/in_app_market_service.h"
#include "platform/device.h"

namespace drive {
namespace {

using namespace pelmora;
using platform::Json;

// Works in double, since 1000.0 is one, so the answer shows few digits: 1.23456 becomes 1234.56,
// then 1235, then 1.235.
double ToTheMillimetre(float metres) { return std::round(metres * 1000.0) / 1000; }

/// On this device: those already reported to the server, and those mined since.
int64_t CoinsMined() {
  // Starts from the saved total and adds what each miner still holds. The additions saturate, so a
  // huge total stops at the limit instead of wrapping round.
  int64_t coins = SaveManager::Load<int64_t>(SaveManager::CryptoEarned);
  Locate<CityController>()->Self().ForEachBelow([&](Object& object) {
    if (const Miner* miner = object.TryGet<Miner>()) coins = SaturatingAdd(coins, int64_t{miner->CryptoEarned});
  });
  return coins;
}

/// The city's thief, if it has one: whether it is there, stealing or running, and the coins on both sides.
void AddThiefState(Json::Object& state) {
  // Null in a city without a thief. Each value below tests for that, so the keys are there in
  // every city, as false or 0.
  const auto* thief = Locate<CityController>()->Self().FindBelow<thief_hacker::ThiefHackerGameEvent>();
  const Json::Object keys{
      {"thiefPresent", thief && thief->ThiefPresent()},  {"thiefDraining", thief && thief->IsDraining()},
      {"thiefRunning", thief && thief->IsRunning()},     {"coinsStolen", thief ? thief->StolenCount() : 0},
      {"coinsStored", thief ? thief->StoredCount() : 0},
  };
  state.insert(state.end(), keys.begin(), keys.end());
}

/// What the timed events have left in the gym just now.
Json::Object EventState() {
  int brokenMachines = 0, brokenMiners = 0, vips = 0, specials = 0;
  // Customers walk below their creator, and sit below their machines.
  engine::World::Current().Root().ForEachBelow([&](Object& object) {
    // Hidden objects do not count, be they breakdowns or customers.
    if (!object.IsActiveInScene()) return;
    if (const auto* breakdown = object.TryGet<SportMachinesOccurrence>();
        breakdown && breakdown->OccurredButNotPassed) {
      // The breakdown hangs directly below what it breaks, so the parent tells the kinds apart:
      // one with a Miner is a miner, anything else a machine. The parent must exist.
      ++(breakdown->Self().Parent()->TryGet<Miner>() ? brokenMiners : brokenMachines);
    }
    if (const Customer* customer = object.TryGet<Customer>()) {
      // The flags are added as 0 or 1; a customer with both counts in both totals.
      vips += customer->IsVip;
      specials += customer->IsSpecial;
    }
  });
  int calls = 0, sleepers = 0;
  for (const auto& record : Locate<DifficultCustomerManager>()->DifficultCustomerControllers()) {
    const IDifficultCustomerController& host = *record.difficultCustomerController;
    // The order matters: the active flag is tested before CurrentDifficultCustomer is followed. An
    // active record whose customer is not a difficult one is skipped as well.
    if (!host.ActiveDifficultCustomer || !host.CurrentDifficultCustomer->isDifficultCustomer) continue;
    // Every type other than Call is counted as a sleeper, so a new type would land there too.
    ++(host.GetDifficultCustomerType() == DifficultCustomerType::Call ? calls : sleepers);
  }
  return {{"brokenMachines", brokenMachines},
          {"brokenMiners", brokenMiners},
          {"calls", calls},
          {"sleepers", sleepers},
          {"vipCustomers", vips},
          {"specialCustomers", specials}};
}

/// Levels bought, in all upgrades together.
int UpgradesBought() {
  int levels = 0;
  for (const UpgradeLevel& each : Locate<UpgradePowerManager>()->GetUpgradeLevels()) {
    levels = SaturatingAdd(levels, each.level);
  }
  return levels;
}

/// Money already paid into the step that is open; none once the last is bought.
int64_t StepPaid() {
  const Ref<BuildingPlaceManager> steps = Locate<BuildingPlaceManager>();
  // The end is tested first, so that the current step is not asked for when there is none.
  return steps->EndBuildingPlace() ? 0 : steps->CurrentBuildingPlaceInfo().buildingPlace->CurrentMoneyCount;
}

/// Each city's money: the one being played from the wallet, the others as they were saved when they were left.
Json::Object MoneyByCity() {
  Json::Object money;
  const Json& store = engine::World::Current().Service<platform::Device>().store.Values();
  const int playing = GameDataLoader::current->currentMapData->id;
  if (const auto* keys = store.As<Json::Object>()) {
    for (const auto& [key, value] : *keys) {
      // `substr` throws when it starts past the end, so the start is held to the name's length; a
      // key shorter than the prefix then gives an empty id. The prefix followed by 3 gives "3" and
      // passes, while the prefix followed by MAIN fails the digit test. The empty id needs its own
      // test, because `all_of` is true for an empty range.
      const std::string_view name = key;
      // A city's key is the prefix followed by its id; PLAYER_PROPERTIES_MAIN, the gems and brand coins, is not one.
      const std::string_view id = name.substr(std::min(name.size(), SaveManager::PlayerProperties.size()));
      if (!name.starts_with(SaveManager::PlayerProperties) || id.empty() ||
          !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      const auto city = platform::FromJson<PropertiesManager::PropertyData>(value);
      // A record that cannot be read is left out. So is the saved record of the city being played:
      // its wallet is added below, and the city would otherwise appear twice, once with an older
      // sum.
      if (city && city->id != playing) money.emplace_back(std::to_string(city->id), city->money);
    }
  }
  money.emplace_back(std::to_string(playing), Locate<ShopManager>()->Balance(CostType::Money));
  // Sorted as text, so "10" comes before "2". What matters is that the order is fixed: the city
  // being played is appended last, and without the sort the same money would be listed differently
  // after a move to another city.
  std::ranges::sort(money, {}, [](const auto& member) { return member.first; });
  return money;
}

}  // namespace

Json::Object Owned() {
  if (!TryLocate<Player>()) return {};
  int64_t coins = 0, roomMoney = 0;
  // One walk gathers coins from three places. Those that a thief holds but has not got away with
  // are added to those in the storages, so with 70 left in storage and 30 kept by the thief the
  // sum is still 100. A trade room adds both to the coins and to the money.
  Locate<CityController>()->Self().ForEachBelow([&](Object& object) {
    if (const auto* tray = object.TryGet<ItemStorage>()) coins += tray->storage->TotalItemCount();
    if (const auto* thief = object.TryGet<thief_hacker::ThiefHackerGameEvent>()) coins += thief->CoinsKept();
    if (const auto* room = object.TryGet<TradeEventRoom>()) {
      coins += room->StakeCoins();
      roomMoney += room->StakeMoney() + room->MoneyPlaceControllerForReward->MoneyCount;
    }
  });
  // The city in play owes what its level-ups have not paid yet, as the player would be given it; the others what
  // their records hold.
  int64_t owed = Locate<PlayerLevelManager>()->UnpaidLevelUps();
  for (const auto& city : GameDataLoader::Record().mapData) {
    // The city being played is passed over, since its share is already in the sum. With 2 unpaid
    // level-ups there and 1 reward owed in another city, the total is 3.
    if (city != GameDataLoader::current->currentMapData) owed += Count(city->levelRewardsOwed);
  }
  const Ref<ShopManager> shop = Locate<ShopManager>();
  return {{"moneyByCity", MoneyByCity()},
          {"gems", shop->Balance(CostType::Gem)},
          {"brandCoins", shop->Balance(CostType::VantrelCoin)},
          {"coinsHeld", coins},
          {"roomMoney", roomMoney},
          {"rewardsOwed", owed}};
}

int64_t Haul() {
  // TryLocate, unlike the Locate used by the helpers above, lets this be called with no city
  // loaded; the answer is then 0, as it is in a city without a thief.
  const Ref<CityController> city = TryLocate<CityController>();
  const auto* thief = city ? city->Self().FindBelow<thief_hacker::ThiefHackerGameEvent>() : nullptr;
  return thief ? thief->CoinsKept() : 0;
}

Json::Object Progress() {
  if (!TryLocate<Player>()) return {};
  // Unlike AddGameState, this does no walk over the scene's objects itself. StepPaid and
  // UpgradesBought are shared with it, so the same key means the same in both.
  return {{"time", engine::Time().Now()},
          {"steps", GameDataLoader::current->currentMapData->buildingCompletedCount},
          {"upgrades", UpgradesBought()},
          {"money", Locate<ShopManager>()->Balance(CostType::Money)},
          {"stepPaid", StepPaid()}};
}

void AddGameState(Json::Object& state) {
  const Ref<Player> player = TryLocate<Player>();
  // Outside the game scene `state` is left untouched, so a script can tell by the missing keys.
  if (!player) return;

  const MapData& city = *GameDataLoader::current->currentMapData;
  const Ref<ShopManager> shop = Locate<ShopManager>();
  const Ref<PlayerLevelManager> level = Locate<PlayerLevelManager>();
  const Vec3 at = player->Self().Position();
  const Ref<FirstTutorialManager> tutorial = Locate<FirstTutorialManager>();
  // The level is reported counting from 1: a GetPlayerLevel of 0 appears as 1. The position is an
  // array of x, y and z in that order.
  const Json::Object keys{
      {"city", city.id},
      {"money", shop->Balance(CostType::Money)},
      {"coinsMined", CoinsMined()},
      {"gems", shop->Balance(CostType::Gem)},
      {"brandCoins", shop->Balance(CostType::VantrelCoin)},
      {"level", level->GetPlayerLevel() + 1},
      {"xp", level->PLayerXp},
      {"steps", city.buildingCompletedCount},
      {"stepPaid", StepPaid()},
      {"upgrades", UpgradesBought()},
      {"customers", Locate<CustomerCreator>()->ActiveCount()},
      {"stepCount", Count(Locate<BuildingPlaceManager>()->BuildingPlaceInfos())},
      {"cityCompleted", city.mapCompleted},
      {"tutorialDone", tutorial->TutorialDone()},
      {"tutorialStep", tutorial->TutorialIndex()},
      {"workers", Count(Locate<WorkerManager>()->Workers())},
      {"frozen", player->forceTask},
      {"position", Json::Array{ToTheMillimetre(at.x), ToTheMillimetre(at.y), ToTheMillimetre(at.z)}},
      {"bag", player->playerBag->TotalItemCount()},
      {"uploads", Locate<ServerManager>()->UploadsTaken()},
      {"keptPurchases", Count(InAppMarketService::KeptPurchases())},
      {"extraWorker", city.extraWorker},
  };
  state.insert(state.end(), keys.begin(), keys.end());
  AddThiefState(state);
  // Kept in a local, because begin and end must belong to the same object; two calls would give
  // iterators into two different ones.
  const Json::Object owned = Owned();
  state.insert(state.end(), owned.begin(), owned.end());
  const Json::Object events = EventState();
  state.insert(state.end(), events.begin(), events.end());
}

}  // namespace drive
