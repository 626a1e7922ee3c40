#pragma once

#include "framework/vocabulary.h"
#include "online/spots/online_spot.h"

namespace pelmora {

class LimitedPrizesManager;

/// The city's limited prizes spot: once its building stands the heads-up prizes button stays, and stepping onto it
/// opens the prizes dialog.
class LimitedRewardPlaceController : public OnlineSpot {
 private:
  void Activated() override;
  void OpenDialog(Callback<> failed) override;
  void OnDialogStateDialog(bool open) { DialogState(open); }

  Ref<LimitedPrizesManager> limitedPrizesManager;

  BIND_BASE(OnlineSpot)
  BIND_FIELDS()
};

}  // namespace pelmora
