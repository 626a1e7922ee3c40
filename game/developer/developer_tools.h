#pragma once

#include <vector>

#include "framework/vocabulary.h"

namespace engine {
class Joystick;
class RigidBody;
}  // namespace engine

// Components for a developer's scene alone: no game scene uses them.
namespace pelmora {

/// Logs every object of the scene whose transform or collider has a number that is infinite or not a number, each
/// frame. It stays when another scene loads.
class DebugInvalidObjects : public Component {
 public:
  static bool IsInvalidVector(Vec3 vector);

  /// The objects at or below `top` that are broken, each with what is wrong, as the log gets them.
  static std::vector<std::string> Check(Object& top);

 private:
  void OnWake() override { Self().KeepAcrossScenes(); }
  void OnFrame() override;
};

/// Drives its round body from point to point, round and round, to try out movement.
class AIHandler : public Component {
 public:
  int CurrentPoint() const { return i; }

 private:
  void OnWake() override;
  void OnFrame() override;

  float moveSpeed = 2;
  std::vector<Ref<Object>> points;
  int i = 0;
  Ref<engine::RigidBody> body;

  BIND_FIELDS(moveSpeed, points)
};

/// Moves its round body by the stick: across along x and up along z.
class PlayerHandler : public Component {
 private:
  void OnWake() override;
  void OnFrame() override;

  float moveSpeed = 5;
  Ref<engine::Joystick> joystick;
  Ref<engine::RigidBody> body;

  BIND_FIELDS(moveSpeed, joystick)
};

/// A button's way to another developer scene.
class DeveloperSceneLink : public Component {
 public:
  void Open();

 private:
  std::string scene;

  BIND_FIELDS(scene)
  BIND_METHODS(Open)
};

/// Raises its event twice whenever the space key goes down.
class DovrikTest : public Component {
 public:
  Event<> OnSpacePressed;

 private:
  void OnFrame() override;
};

}  // namespace pelmora
