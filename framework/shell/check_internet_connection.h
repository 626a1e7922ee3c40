#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class TimeScaleManager;

/// Watches the connection during play. Offline, its dialog covers the game and game time stops until the player,
/// back online, presses retry.
class CheckInternetConnection : public Component {
 public:
  /// Also the retry button's.
  void CheckInternet();

  bool IsOnline() const { return isOnline; }

  Event<> OnChangeState;

 private:
  void OnWake() override;
  void OnFirstRun() override;
  // Physics steps stop with game time, so once offline only the retry button looks again.
  void OnPhysicsStep() override {
    if (isOnline) CheckInternet();
  }

  Ref<Object> dialogObject;
  Ref<TimeScaleManager> timeScaleManager;
  bool isOnline = true;

  BIND_FIELDS(dialogObject)
  BIND_METHODS(CheckInternet)
};

}  // namespace pelmora
