/*
 * Builds tweens for an object's place, size and turn out of two templates that take the getter and
 * setter as arguments. Transform hands both to Value for a straight change, while Arc supplies its
 * own step to Run and adds height on top. The lambdas hold the object by reference.
 */
#include <cmath>

#include "engine/motion/tween.h"

namespace engine::tween {
namespace {

template <auto Get, auto Set, class T>
Tween Transform(Object& object, T to, float seconds) {
  return Value(
      object, [&object] { return (object.*Get)(); }, [&object](T value) { (object.*Set)(value); }, to, seconds);
}

template <auto Get, auto Set>
Tween Arc(Object& object, Vec3 to, float height, int jumps, float seconds) {
  const auto move = [&object, to, height, jumps](Step& step) {
    // The whole part of arcs counts finished jumps and within is the share of the current one.
    // With 2 jumps, a share of 0.25 gives within 0.5 and so the full height; a share of 1 gives 0,
    // a landing. Taking the floor keeps within from going negative when an ease overshoots.
    const float arcs = step.share * static_cast<float>(jumps), within = arcs - std::floor(arcs);
    const Vec3 from = step.Start<Vec3>([&] { return (object.*Get)(); });
    (object.*Set)(step.Between(from, to) + kUp * (4 * height * within * (1 - within)));
  };
  return Run({&object, move}, seconds);
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
  return Transform<&Object::Position, &Object::SetPosition>(object, to, seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
  return Transform<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, seconds);
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Arc<&Object::Position, &Object::SetPosition>(object, to, height, jumps, seconds);
}

Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Arc<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, height, jumps, seconds);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Transform<&Object::LocalScale, &Object::SetLocalScale>(object, to, seconds);
}

Tween Rotate(Object& object, Quat to, float seconds) {
  return Transform<&Object::Rotation, &Object::SetRotation>(object, to, seconds);
}

Tween LocalRotate(Object& object, Quat to, float seconds) {
  return Transform<&Object::LocalRotation, &Object::SetLocalRotation>(object, to, seconds);
}

Tween LookAt(Object& object, Vec3 point, float seconds) {
  // Worked out once, at the call, so later movement of the object does not change the goal.
  // Without a direction the goal is the present rotation.
  const Vec3 direction = Normalized(point - object.Position());
  return Rotate(object, direction == kZero ? object.Rotation() : LookRotation(direction), seconds);
}

}  // namespace engine::tween
