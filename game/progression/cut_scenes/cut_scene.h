#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class CameraManager;

/// The object of one cut scene. Its own animation calls ShowCutScene at the start and EndCutScene at the end.
class CutScene : public Component {
 public:
  virtual void ShowCutScene();

  /// Puts the camera back, tells the manager and goes.
  virtual void EndCutScene();

  Event<> OnEndCuScene;

 protected:
  Ref<CameraManager> Camera() const;

  BIND_METHODS(ShowCutScene, EndCutScene)
};

/// The gym opens its doors: the player turns to face the camera's cut-scene pose.
class OpeningGymCutScene : public CutScene {
 public:
  void ShowCutScene() override;

 private:
  BIND_BASE(CutScene)
};

/// The idea of the gym comes to the player.
class StartIdeaCutScene : public CutScene {
 private:
  BIND_BASE(CutScene)
};

}  // namespace pelmora
