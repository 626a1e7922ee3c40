#pragma once

#include "framework/vocabulary.h"
#include "online/spots/online_spot.h"

namespace pelmora {

class MissionManager;

/// The city's mission spot: once its building stands the heads-up missions button stays, and stepping onto it opens
/// the missions dialog.
class MissionPlaceController : public OnlineSpot {
 private:
  void Activated() override;
  void OpenDialog(Callback<> failed) override;
  void OnStateDialog(bool open) { DialogState(open); }

  Ref<MissionManager> missionManager;

  BIND_BASE(OnlineSpot)
  BIND_FIELDS()
};

}  // namespace pelmora
