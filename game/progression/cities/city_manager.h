#pragma once

#include "game/progression/cities/city_info.h"

namespace pelmora {

/// Makes the active city when the game scene starts, and opens the next at the city's level gate. It wakes after the
/// scene's other services, because the city uses them as it wakes.
class CityManager : public Component {
 public:
  /// Empty when there is no such city.
  Asset<CityInfo> CurrentCityInfo() const;
  Asset<CityInfo> GetCityInfo(int id) const;

  std::vector<Asset<CityInfo>> CityInfos;  ///< In the order in which they open.

  Event<> OnCityCreated;

 private:
  void OnBound() override;
  void OnWake() override;

  void OnLevelUp();

  Ref<Object> lightTransform;

  BIND_FIELDS(lightTransform, CityInfos)
};

}  // namespace pelmora
