#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"

namespace pelmora {

/// Plays a customer's animator states by name: getting about, moods, and each kind of machine.
class CustomerAnimationController : public engine::Component {
 public:
  /// The states for one kind of machine.
  struct SportingAnimationInfo {
    int ID = 0;
    std::string Sporting;
    std::string Wait;
    std::string Sleep;

    BIND_FIELDS(ID, Sporting, Wait, Sleep)
  };

  void PlayAnimation(const std::string& state);
  void NormalState(bool walking, bool carrying);
  void Angry() { PlayAnimation(angry); }

  /// For the event at the end of the angry clip.
  void OnEndAngryAnimation() { PlayAnimation(idle); }

  /// A kind of machine without states of its own leaves the animation as it is.
  void Sporting(int sportId);
  void WaitSporting(int sportId);

  /// One who is exercising falls asleep on the machine; anyone else calls out while there is a problem.
  void Problem(bool isProblem);

  engine::Ref<engine::Animator> MyAnimator;
  bool IsRun = false;
  bool Carrying = false;

 private:
  /// Null when the present kind of machine has none.
  const SportingAnimationInfo* CurrentSport() const;

  // The names of the animator's states.
  std::string run = "run";
  std::string idle = "idle";
  std::string runCarry = "runCarry";
  std::string idleCarry = "idleCarry";
  std::string angry = "angry";
  std::string calling = "calling";
  std::vector<SportingAnimationInfo> sportingAnimationInfos;

  bool _isSporting = false;
  int _currentSportId = 0;

  BIND_FIELDS(MyAnimator, run, idle, runCarry, idleCarry, angry, calling, sportingAnimationInfos)
  BIND_METHODS(OnEndAngryAnimation)
};

}  // namespace pelmora
