#pragma once

#include "framework/vocabulary.h"
#include "game/progression/building_skins/per_skin.h"

namespace pelmora {

/// Where workers stand to load, unload or serve. They face the way that its object does.
class StationLocation : public Component {
 public:
  Vec3 GetPosition(int index) const { return At(positions, index)->Position(); }
  Vec3 LookAtPosition() const { return Self().Position() + Self().Forward(); }

  std::vector<Ref<Object>> positions;

  BIND_FIELDS(positions)
};

/// Chooses the station of the building's present skin.
class StationLocationController : public Component {
 public:
  StationLocation& GetStationLocation() const;

 private:
  void OnBound() override;

  std::vector<Ref<StationLocation>> stationLocation;
  OptionalRef<BuildingSkinController> buildingSkinController;

  BIND_FIELDS(stationLocation, buildingSkinController)
};

}  // namespace pelmora
