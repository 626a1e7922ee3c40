#pragma once

#include "framework/vocabulary.h"
#include "platform/json/json.h"

namespace pelmora {
class CustomerManager;
}

namespace drive {

/// Counts, since the game scene was loaded, the ends of the timed events' rounds that a script cannot catch in the act
/// (guests who came and went, problems solved, breakdowns repaired), and times the purchases of build steps, so that a
/// script can hold a city to its pacing.
class EventTally : public engine::Tracked {
 public:
  /// To be called after each frame: it starts counting afresh in each new game scene.
  void Watch();

  void AddTo(platform::Json::Object& state) const;

 private:
  void Begin(pelmora::CustomerManager& manager);

  engine::Ref<pelmora::CustomerManager> watched;
  void OnPurchase();

  int vipsCome = 0, vipsGone = 0, specialsCome = 0, specialsGone = 0, problemsSolved = 0, repairs = 0;
  // Game seconds: when the scene was loaded, and of its purchases the first, the last and the longest wait for one.
  double loadedAt = 0, firstPurchase = -1, lastPurchase = -1, longestPurchaseGap = 0;
};

}  // namespace drive
