#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace engine {

struct TweenState;

/// A value on its way somewhere. This is only a handle: it may be kept past the tween's end, when all its methods do
/// nothing, and dropping it stops nothing. A tween reads its starting value when it starts to move, runs whether its
/// target is switched on or not, and dies without a word when the target is destroyed.
class Tween {
 public:
  Tween() = default;

  /// Out quadratically unless told otherwise.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;

  /// Goes on while game time stands still.
  Tween InRealTime() const;

  /// Plays `times` times in all, or for ever when that is negative; with `backAndForth` every other time is backward.
  Tween SetLoops(int times, bool backAndForth = false) const;

  /// Holds `next` until this one completes, and kills it if this one is killed. Gives `next`, to go on from there.
  Tween Then(Tween next) const;

  /// It reached its end, by itself or through Complete.
  Tween OnComplete(Callback<> callback) const;

  /// It completed or was killed; after OnComplete.
  Tween OnEnd(Callback<> callback) const;

  /// It was killed short of its end.
  Tween OnKill(Callback<> callback) const;

  bool IsRunning() const;

  /// Leaves the value where it is.
  void Kill() const;

  /// Jumps to the end at once.
  void Complete() const;

 private:
  friend class Tweens;

  explicit Tween(Ref<TweenState> state) : state(state) {}

  template <class Change>
  Tween With(Change change) const;

  Ref<TweenState> state;
};

/// The ways to start a tween: `tween::Scale(Self(), 1.1f * kOne, 0.2f).OnComplete({this, &Spot::Settle})`.
namespace tween {

/// What a tween hands to the function that moves its value.
struct Step {
  float share = 0;  ///< Of the way, eased.
  bool isFirst = true;
  alignas(float) unsigned char start[16] = {};

  /// The starting value: read at the first step and remembered.
  template <class T, class Get>
  T Start(Get get) {
    static_assert(sizeof(T) <= sizeof start && std::is_trivially_copyable_v<T>);
    T value;
    if (isFirst) {
      value = get();
      std::memcpy(start, &value, sizeof value);
    }
    std::memcpy(static_cast<void*>(&value), start, sizeof value);
    return value;
  }

  /// Exactly `to` at the end.
  template <class T>
  T Between(const T& from, const T& to) const {
    if constexpr (std::is_same_v<T, Quat>) {
      return share == 1 ? to : Slerp(from, to, share);
    } else {
      return share == 1 ? to : Lerp(from, to, share);
    }
  }
};

/// Any motion at all. The callback's owner is the tween's target.
Tween Run(Callback<Step&> move, float seconds);

/// Any number, vector, colour or rotation that can be read and written.
template <class T, class Get, class Set>
Tween Value(const Tracked& target, Get get, Set set, T to, float seconds) {
  return Run({&target, [=](Step& step) { set(step.Between(step.Start<T>(get), to)); }}, seconds);
}

/// A field of the target: `tween::Field(camera, camera.size, 8.0f, 1)`.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return Value(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);

/// A move with `jumps` arcs on top of it, each `height` high.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);

/// The shorter way round.
Tween Rotate(Object& object, Quat to, float seconds);
Tween LocalRotate(Object& object, Quat to, float seconds);

/// Turns the object's forward to a point of the world, as seen from where it stands now.
Tween LookAt(Object& object, Vec3 point, float seconds);

/// Kill or complete the tweens whose target this is.
void KillAll(const Tracked& target);
void CompleteAll(const Tracked& target);

}  // namespace tween
}  // namespace engine
