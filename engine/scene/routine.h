#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;

/// `co_await Seconds(0.1f)` waits on game time. Every wait lasts at least until the next frame.
struct Seconds {
  explicit Seconds(float length) : length(length) {}
  float length;
};

/// Waits on real time, which goes on while game time stands still.
struct RealSeconds {
  explicit RealSeconds(float length) : length(length) {}
  float length;
};

/// Waits for the next frame, whatever the time scale.
struct NextFrame {};

/// A method that takes time: a coroutine that a component runs with Start. It may await the waits above, and other
/// routines, which then run as a part of it.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// One call of a routine. The outermost call also holds what the whole routine waits for.
class Routine::promise_type : public Tracked {
 public:
  static void* operator new(size_t size);
  static void operator delete(void* frame, size_t size);

  ~promise_type();

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Seconds wait) { return Wait(wait.length, false); }
  std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.length, true); }
  std::suspend_always await_transform(NextFrame) { return Wait(0, true); }

  /// Hands over to an inner routine, and passes its exception on.
  struct InnerCall : std::suspend_always {
    Routine inner;
    void await_resume() const {
      if (inner.frame.promise().failure) std::rethrow_exception(inner.frame.promise().failure);
    }
  };
  InnerCall await_transform(Routine inner);

 private:
  friend class Scheduler;

  std::suspend_always Wait(float seconds, bool inRealTime);

  promise_type* outermost = this;
  promise_type* caller = nullptr;
  std::exception_ptr failure;

  // Of the outermost call only.
  promise_type* innermost = this;
  Component* owner = nullptr;
  promise_type* nextOfOwner = nullptr;
  double wakeTime = 0;
  int64_t waitFrame = 0;
  bool waitsInRealTime = false;
  bool isWaiting = false;
  bool isExecuting = false;
  bool isStopped = false;
};

/// A started routine. It may be kept past the routine's end, and dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;

  /// A routine that is executing just now, even one that stops itself, goes on to its next wait.
  void Stop();

 private:
  friend class Scheduler;

  explicit RoutineHandle(Routine::promise_type* routine) : routine(routine) {}

  Ref<Routine::promise_type> routine;
};

}  // namespace engine

/// Refuses at compile time the routines that would dangle across a wait.
template <class Self, class... Parameters>
struct std::coroutine_traits<engine::Routine, Self, Parameters...> {
  static_assert(!std::is_reference_v<Self> || std::is_base_of_v<engine::Tracked, std::remove_cvref_t<Self>>,
                "A routine is a method of a component or a free function, never a lambda: its captures would dangle.");
  static_assert(((!std::is_reference_v<Parameters> && !std::is_pointer_v<Parameters>)&&...),
                "A routine takes values and Refs: a reference or pointer could dangle across a wait.");
  using promise_type = engine::Routine::promise_type;
};
