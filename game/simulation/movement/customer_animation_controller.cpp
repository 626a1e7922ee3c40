/*
 * Turns a customer's situation into the name of an animator state and plays it. Sporting and
 * WaitSporting store the kind of machine, and CurrentSport finds its entry by ID in the bound
 * list. _isSporting carries over from Sporting to Problem, unless NormalState clears it in
 * between.
 */
#include "game/simulation/movement/customer_animation_controller.h"

#include <algorithm>
#include <utility>

namespace pelmora {

void CustomerAnimationController::PlayAnimation(const std::string& state) { MyAnimator->Play(state); }

void CustomerAnimationController::NormalState(bool walking, bool carrying) {
  IsRun = walking;
  Carrying = carrying;
  if (walking) {
    PlayAnimation(carrying ? runCarry : run);
  } else {
    PlayAnimation(carrying ? idleCarry : idle);
  }
  _isSporting = false;
}

void CustomerAnimationController::Sporting(int sportId) {
  _currentSportId = sportId;
  if (const SportingAnimationInfo* sport = CurrentSport()) {
    _isSporting = true;
    PlayAnimation(sport->Sporting);
  }
}

void CustomerAnimationController::WaitSporting(int sportId) {
  _currentSportId = sportId;
  if (const SportingAnimationInfo* sport = CurrentSport()) PlayAnimation(sport->Wait);
}

void CustomerAnimationController::Problem(bool isProblem) {
  // Reads the flag and clears it in one step. After Sporting, a call with true plays Sleep, and a
  // following call with false plays idle.
  if (!std::exchange(_isSporting, false)) {
    PlayAnimation(isProblem ? calling : idle);
  } else if (const SportingAnimationInfo* sport = CurrentSport()) {
    PlayAnimation(sport->Sleep);
  }
}

const CustomerAnimationController::SportingAnimationInfo* CustomerAnimationController::CurrentSport() const {
  // The first entry with the ID wins if there are several.
  const auto found = std::ranges::find(sportingAnimationInfos, _currentSportId, &SportingAnimationInfo::ID);
  return found == sportingAnimationInfos.end() ? nullptr : &*found;
}

}  // namespace pelmora
