#pragma once

#include "framework/vocabulary.h"
#include "game/progression/building_skins/per_skin.h"

namespace pelmora {

/// Where workers stand to load, unload or serve. They look at `facing`, or else the way that its object does.
class StationLocation : public Component {
 public:
  Vec3 GetPosition(int index) const { return At(positions, index)->Position(); }
  Vec3 LookAtPosition() const { return facing ? facing->Position() : Self().Position() + Self().Forward(); }

  std::vector<Ref<Object>> positions;
  OptionalRef<Object> facing;

  BIND_FIELDS(positions, facing)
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
