/*
 * Runs a countdown on a label while the player stands in the trigger. Entering starts the
 * CountDown routine and leaving stops it. What is left stays in _moneyCount1, so a later visit
 * goes on from there after a new start delay. At zero _complete is set, which blocks further
 * countdowns, and the callback runs.
 */
#include "game/simulation/money/build.h"

#include <algorithm>

#include "engine/physics/trigger.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "game/simulation/zones/tags.h"

namespace pelmora {
namespace {

constexpr float kStartDelay = 1;
constexpr float kStepSeconds = 0.1f;
constexpr int kSteps = 50;

}  // namespace

void Build::Initialize(int count, Callback<> action) {
  OnComplete = std::move(action);
  _moneyCount = _moneyCount1 = count;
  text->SetText(ToKMBFormat(count));
}

void Build::OnWake() {
  auto& trigger = Self().Get<engine::Trigger>();
  trigger.OnEnter.Add(this, &Build::OnEnter);
  trigger.OnExit.Add(this, &Build::OnExit);
}

void Build::OnEnter(const engine::Visitor& visitor) {
  if (visitor.tag == tags::kPlayer && !_complete && !countDown.IsRunning()) countDown = Start(CountDown());
}

void Build::OnExit(const engine::Visitor& visitor) {
  if (visitor.tag == tags::kPlayer) countDown.Stop();
}

Routine Build::CountDown() {
  co_await Seconds(kStartDelay);
  // Taken from the total, not from what is left, so the pace stays even: 1000 falls by 20 every
  // 0.1 s, about 5 s in all. Without the minimum of 1, a total below 50 would never shrink.
  const int step = std::max(1, _moneyCount / kSteps);
  while (true) {
    _moneyCount1 = std::max(0, SaturatingSubtract(_moneyCount1, step));
    text->SetText(ToKMBFormat(_moneyCount1));
    if (_moneyCount1 == 0) break;
    co_await Seconds(kStepSeconds);
  }
  _complete = true;
  OnComplete();
}

}  // namespace pelmora
