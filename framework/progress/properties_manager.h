#pragma once

#include <map>

#include "framework/progress/property_type.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// The wallet: the active city's money, and the gems that all cities share. It wakes after the GameDataLoader.
class PropertiesManager : public Component {
 public:
  /// One city's money as it is saved.
  struct PropertyData {
    int id = 0;
    int64_t money = 0;

    BIND_FIELDS(id, money)
  };

  /// Money grows by the count's size whatever its sign; gems grow by the count itself.
  void AddProperty(PropertyType propertyType, int count);

  /// Answers false, and changes nothing, when there is too little.
  bool UseProperty(PropertyType propertyType, int count);

  int64_t GetProperty(PropertyType propertyType);

  /// Saves the wallet and the progress record in one commit, so that a crash can neither lose nor double money.
  void SaveData();

  /// The wallet's half of that commit, for the GameDataLoader. It writes nothing before the wallet has loaded.
  void WriteToStore() const;

  Event<PropertyType> OnChangeProperty;  ///< Raised first, after every add or use.
  Event<PropertyType> OnAddProperty;
  Event<PropertyType> OnUseProperty;

 private:
  void OnWake() override;
  void Change(PropertyType propertyType, int64_t difference);

  PropertyData propertyData;
  std::map<PropertyType, int64_t> propertiesData;
  int cityId = 0;
  bool loaded = false;
};

}  // namespace pelmora
