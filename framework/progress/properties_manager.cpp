/*
 * Holds the wallet's balances in memory between waking and saving. Waking takes the active city
 * from the progress record, converts an older save if that is still to be done, then loads the
 * shared balances and the city's money. Adds and uses both pass through Change, which raises the
 * general event before the particular one. SaveData goes through the GameDataLoader, while
 * WriteToStore only puts the balances under their keys.
 */
#include "framework/progress/properties_manager.h"

#include <algorithm>
#include <cstdlib>

#include "framework/progress/game_data_loader.h"
#include "framework/saves/save_manager.h"

namespace pelmora {
namespace {

using PropertyData = PropertiesManager::PropertyData;

std::string CityKey(int cityId) { return fmt::format("{}{}", SaveManager::PlayerProperties, cityId); }

/// Older saves hold one list with an amount for each city of the progress record. A city whose money is kept in the
/// newer way keeps it: only a damaged mark can ask for the conversion again.
void ConvertOlderSave() {
  // Amounts are matched to cities by position but saved by id: with amounts 50 and 70 and cities
  // of ids 3 and 5, 50 goes to city 3 and 70 to city 5. When one list is longer, its surplus is
  // passed over.
  if (SaveManager::Load(SaveManager::ConvertedProperties, false)) return;
  const auto amounts = SaveManager::Load(SaveManager::PlayerProperties, std::vector<int64_t>{0});
  const auto& cities = GameDataLoader::Record().mapData;
  SaveManager::SaveTogether([&] {
    for (size_t i = 0; i < std::min(amounts.size(), cities.size()); ++i) {
      if (SaveManager::KeyExists(CityKey(cities[i]->id))) continue;
      SaveManager::Save(CityKey(cities[i]->id), PropertyData{cities[i]->id, amounts[i]});
    }
    SaveManager::Save(SaveManager::ConvertedProperties, true);
  });
}

// Widened before the sign is dropped, so even the lowest int has a positive counterpart. A count
// of -5 is 5 for money and stays -5 for gems.
int64_t AmountOf(PropertyType type, int count) { return type == PropertyType::Money ? std::llabs(count) : count; }

/// No balance is below none.
void MendIfNegative(PropertyData& city, platform::Mends& mends) {
  if (city.money >= 0) return;
  city.money = 0;
  mends.Add("money", platform::Taken::Nearest);
}

void MendIfNegative(std::map<PropertyType, int64_t>& balances, platform::Mends& mends) {
  for (auto& [type, balance] : balances) {
    if (balance >= 0) continue;
    balance = 0;
    // The place is the type's number as text, so a mended gem balance is named "2".
    mends.Add(std::to_string(static_cast<int>(type)), platform::Taken::Nearest);
  }
}

}  // namespace

void PropertiesManager::OnWake() {
  // Kept from waking on, because the active id may be changed before the next scene loads, and
  // this money must still be saved under its own city.
  cityId = GameDataLoader::ActiveCityId();
  // Must precede the load of the city's money, which would otherwise find no entry for a converted
  // city and start from 0.
  ConvertOlderSave();
  propertiesData = SaveManager::Load(SaveManager::PlayerPropertiesMain, decltype(propertiesData){},
                                     [](auto& balances, platform::Mends& mends) { MendIfNegative(balances, mends); });
  propertyData = SaveManager::Load(CityKey(cityId), PropertyData{cityId, 0},
                                   [](PropertyData& city, platform::Mends& mends) { MendIfNegative(city, mends); });
  // Set last, so that WriteToStore cannot save the empty starting balances over stored ones.
  loaded = true;
}

void PropertiesManager::AddProperty(PropertyType propertyType, int count) {
  Change(propertyType, AmountOf(propertyType, count));
  OnAddProperty.Raise(propertyType);
}

bool PropertiesManager::UseProperty(PropertyType propertyType, int count) {
  const int64_t amount = AmountOf(propertyType, count);
  // A balance equal to the amount is enough: using 30 of 30 leaves 0.
  if (GetProperty(propertyType) < amount) return false;
  Change(propertyType, -amount);
  OnUseProperty.Raise(propertyType);
  return true;
}

int64_t PropertiesManager::GetProperty(PropertyType propertyType) {
  if (propertyType == PropertyType::Money) return propertyData.money;
  // The lookup adds a zero entry when there are no gems yet, so this method cannot be const.
  return propertyType == PropertyType::EnGem ? propertiesData[propertyType] : 0;
}

void PropertiesManager::Change(PropertyType propertyType, int64_t difference) {
  if (propertyType == PropertyType::Money || propertyType == PropertyType::EnGem) {
    int64_t& balance = propertyType == PropertyType::Money ? propertyData.money : propertiesData[propertyType];
    balance = SaturatingAdd(balance, difference);
  }
  // Raised for a type without a balance too, although nothing has changed then.
  OnChangeProperty.Raise(propertyType);
}

void PropertiesManager::SaveData() { GameDataLoader::current->SaveData(); }

void PropertiesManager::WriteToStore() const {
  if (!loaded) return;
  SaveManager::Save(CityKey(cityId), propertyData);
  SaveManager::Save(SaveManager::PlayerPropertiesMain, propertiesData);
}

}  // namespace pelmora
