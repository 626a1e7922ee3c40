/*
 * Sends dots along a spline and uses them again once they have arrived. A call launches one
 * electron at once and leaves the others to a timer, which calls the same method with a smaller
 * count. Each flight is a routine that shows the dot, waits out the follower's duration, hides it
 * and returns it to the pool.
 */
#include "game/simulation/energy/electron_on_spline_pool_controller.h"

#include <exception>

#include "engine/motion/clip_player.h"
#include "engine/motion/spline.h"
#include "framework/timing/function_updater.h"

namespace pelmora {
namespace {

constexpr float kSecondsBetweenElectrons = 0.08f;

// The caller gets an InvalidOperation with the invalid_argument nested inside it.
[[noreturn]] void FailElectronCount() {
  try {
    throw std::invalid_argument("electrons count can not be less than 1!");
  } catch (const std::invalid_argument&) {
    std::throw_with_nested(InvalidOperation("electronCount"));
  }
}

}  // namespace

void ElectronOnSplinePoolController::StartElectronAnimation(Ref<engine::Spline> spline, Callback<> onArrive,
                                                            float moveSpeedFactor, int electronCount) {
  if (electronCount < 1) FailElectronCount();
  // With a count of 3 and a factor of 1, the electrons leave at about 0, 0.08 and 0.16 seconds.
  if (electronCount > 1) {
    const auto sendTheRest = [=, this] {
      StartElectronAnimation(spline, onArrive, moveSpeedFactor, electronCount - 1);
    };
    FunctionTimer::Create({this, sendTheRest}, Share(kSecondsBetweenElectrons, moveSpeedFactor));
  }

  const Electron electron = TakeElectron();
  electron.splineAnimate->spline = spline;
  // A random start in the clip keeps the glows of neighbouring dots from pulsing in step.
  electron.animation->SetNormalizedTime(Random().Range(0.0f, 1.0f));
  Start(Fly(electron, std::move(onArrive)));
}

ElectronOnSplinePoolController::Electron ElectronOnSplinePoolController::TakeElectron() {
  if (electrons.empty()) {
    Object& made = electronTemplate.Create(*electronParent);
    return {made.Get<engine::SplineFollower>(), made.Get<engine::ClipPlayer>()};
  }
  const Electron oldest = electrons.front();
  electrons.pop_front();
  return oldest;
}

Routine ElectronOnSplinePoolController::Fly(Electron electron, Callback<> onArrive) {
  engine::SplineFollower& follower = *electron.splineAnimate;
  follower.Restart(false);  // Or it would show for a frame where its last flight ended.
  follower.Self().SetActive(true);
  co_await NextFrame();
  follower.Restart();
  co_await Seconds(follower.duration);
  follower.Pause();
  follower.Self().SetActive(false);
  // The dot is back in the pool before the callback runs, so a flight started from there can
  // already draw on it.
  electrons.push_back(electron);
  onArrive();
}

}  // namespace pelmora
