/*
 * Checks at binding that the station list suits the building's skins, then looks up the present
 * skin's station on request.
 */
#include "game/simulation/items/station_location.h"

namespace pelmora {

void StationLocationController::OnBound() {
  CheckPerSkin("stationLocation", stationLocation.size(), buildingSkinController);
}

StationLocation& StationLocationController::GetStationLocation() const {
  return *ForSkin(stationLocation, buildingSkinController);
}

}  // namespace pelmora
