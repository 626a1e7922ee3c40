#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pelmora {

/// How a character is sent somewhere, whichever way it then gets there.
class MoveController : public engine::Component {
 public:
  /// On arrival the character faces `lookAt`: a point, or a direction when `isDirection` is set.
  virtual void GoTo(engine::Vec3 position, engine::Vec3 lookAt, engine::Callback<> onStart, engine::Callback<> onEnd,
                    bool isDirection) = 0;
  void GoTo(engine::Vec3 position, engine::Vec3 lookAt, engine::Callback<> onStart, bool isDirection) {
    GoTo(position, lookAt, std::move(onStart), nullptr, isDirection);
  }

  /// Ends the walk where the character stands, without any callback.
  virtual void Stopped() = 0;

  virtual void LookAt(engine::Vec3 point) = 0;
  virtual void LookAtDir(engine::Vec3 direction) = 0;

  /// The part of the character that is turned to face a direction.
  engine::Object& LookAtTransform() const { return *lookAtTransform; }

  float moveSpeed = 5;  ///< Metres a second.
  engine::Event<> onInPosition;
  bool isMoving = false;

 private:
  engine::Ref<engine::Object> lookAtTransform;

  BIND_FIELDS(lookAtTransform, moveSpeed)
};

}  // namespace pelmora
