#include "tools/bench/walker.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace bench {

using namespace engine;

namespace {

constexpr float kTurnRate = 10;  ///< The share of the remaining turn made in a second.
constexpr float kRestSeconds = 0.5f;
constexpr float kNodSeconds = 0.1f;
constexpr float kNodHeight = 0.2f;

}  // namespace

void Walker::OnFrame() {
  if (!isWalking) return;
  if (agent->HasPath()) {
    const Quat heading = LookRotation(agent->Velocity());
    Self().SetLocalRotation(Slerp(Self().LocalRotation(), heading, kTurnRate * Time().Delta()));
  } else if (!agent->IsPathPending()) {
    Start(Rest());
  }
}

void Walker::SetOff() {
  agent->SetDestination(crowd->RandomFreePoint());
  isWalking = true;
}

Routine Walker::Rest() {
  isWalking = false;
  ++crowd->arrivals;
  co_await Seconds(kRestSeconds);
  head->SetLocalPosition(kUp * kNodHeight);
  tween::LocalMove(*head, kZero, kNodSeconds).SetEase(Ease::Linear);
  SetOff();
}

}  // namespace bench
