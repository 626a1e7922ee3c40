#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// One behaviour of an object. Override the hooks that you need: a component pays only for those that it has.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// The object that this belongs to. Not yet there in the constructor.
  Object& Self() const { return *self; }

  /// The component's own switch. A disabled component still wakes, and its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);

  /// Enabled, on an active object: between OnEnable and OnDisable.
  bool IsLive() const { return isLive; }

  /// Runs a routine to its first wait. On an object that is switched off, it does not run at all.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  /// A routine that only waits on game time and then calls back.
  RoutineHandle After(float seconds, Callback<> callback);

  /// The name of the component's class, for messages.
  std::string TypeName() const;

 private:
  friend class Object;
  friend class ObjectBuilder;
  friend class Scheduler;
  friend class World;

  /// All that was loaded with it is bound, and none of it is awake. What this throws is reported as bad data.
  virtual void OnBound() {}

  /// Once, when its object is first active.
  virtual void OnWake() {}
  virtual void OnEnable() {}

  /// Once, before its first frame or step and after all the wakes of its load.
  virtual void OnFirstRun() {}

  // A component that turns out not to have one of these is dropped from that hook's list.
  virtual void OnPhysicsStep() { hooks &= ~kStepHook; }
  virtual void OnFrame() { hooks &= ~kFrameHook; }
  virtual void OnLateFrame() { hooks &= ~kLateFrameHook; }

  /// The application is paused or resumed. Like OnQuit, it reaches every component that has woken.
  virtual void OnPause(bool /*paused*/) {}

  /// The application ends; the scene is still whole.
  virtual void OnQuit() {}

  /// Another scene is about to replace this one, which is still whole.
  virtual void OnLeaveScene() {}

  virtual void OnDisable() {}

  /// Only if it has woken. All that is destroyed together can still be reached.
  virtual void OnDestroy() {}

  static constexpr uint8_t kStepHook = 1, kFrameHook = 2, kLateFrameHook = 4;

  Object* self = nullptr;
  Routine::promise_type* routines = nullptr;
  int wakeOrder = 0;  ///< Among components that wake together, the lowest comes first; equals go in scene order.
  uint8_t hooks = kStepHook | kFrameHook | kLateFrameHook;  ///< Those that it may have.
  uint8_t listed = 0;                                       ///< The hooks' lists that it is on.
  bool enabled = true;
  bool isAwake = false;
  bool isLive = false;
  bool hasRun = false;
  bool hasEnded = false;
};

}  // namespace engine
