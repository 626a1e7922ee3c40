/*
 * Passes speed, carrying and sleep on to the animator. The first two are remembered, so that small
 * or absent changes are not sent and SetAnimator can bring a new animator up to date. Sleep needs
 * an animator to be there already.
 */
#include "game/simulation/movement/animation_controller.h"

#include <cmath>

namespace pelmora {
namespace {

constexpr std::string_view kRun = "run";
constexpr std::string_view kCarry = "carry";
constexpr std::string_view kSleep = "sleep";
constexpr float kLeastSpeedChange = 0.01f;

}  // namespace

void AnimationController::SetAnimator(engine::Ref<engine::Animator> newAnimator) {
  animator = newAnimator;
  animator->SetFloat(kRun, perSpeed);
  animator->SetBool(kCarry, perCarry);
}

void AnimationController::Walking(float speed) {
  // Compared with the value last sent, so a slow drift still gets through once it adds up to 0.01.
  if (std::abs(speed - perSpeed) < kLeastSpeedChange) return;
  perSpeed = speed;
  if (animator) animator->SetFloat(kRun, speed);
}

void AnimationController::Carrying(bool isCarrying) {
  if (isCarrying == perCarry) return;
  perCarry = isCarrying;
  if (animator) animator->SetBool(kCarry, isCarrying);
}

void AnimationController::Sleep(bool isAsleep) { animator->SetBool(kSleep, isAsleep); }

}  // namespace pelmora
