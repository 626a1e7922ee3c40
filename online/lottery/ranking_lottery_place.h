#pragma once

#include "online/spots/online_spot.h"

namespace pelmora {

class RankingManager;

/// The lottery's spot in a city of the region-bound edition: stepping onto it opens the lottery dialog, and the
/// player walks again when it closes.
class RankingLotteryPlace : public OnlineSpot {
 private:
  void Activated() override;
  void OpenDialog(Callback<> failed) override;
  void OnStateDialog() { DialogState(false); }

  Ref<RankingManager> rankingManager;

  BIND_BASE(OnlineSpot)
};

}  // namespace pelmora
