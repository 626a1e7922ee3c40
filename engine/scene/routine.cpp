/*
 * Gives routines the memory for their frames, their waits and their calls of one another. Nothing
 * here resumes a frame: a wait or an inner call is only recorded on the outermost call, and the
 * await then suspends.
 */
#include "engine/scene/routine.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <vector>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Keeps ended routines' frames, by size, for the next ones.
class FramePool {
 public:
  ~FramePool() {
    for (const auto& frames : spare) {
      for (void* frame : frames) ::operator delete(frame);
    }
  }

  void* Take(size_t size) {
    const size_t grade = Grade(size);
    // Sizes are rounded up so that a spare frame fits any other of its grade: 300 bytes are grade
    // 3 and take 384. Frames over 3968 bytes reach grade 32 and are not pooled.
    if (grade >= spare.size() || spare[grade].empty()) return ::operator new(grade* kGrain);
    void* frame = spare[grade].back();
    spare[grade].pop_back();
    // Give poisons spare frames so that AddressSanitizer reports a late use; this opens the memory
    // again.
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    return frame;
  }

  void Give(void* frame, size_t size) {
    if (Grade(size) >= spare.size()) return ::operator delete(frame);
    ASAN_POISON_MEMORY_REGION(frame, size);
    spare[Grade(size)].push_back(frame);
  }

 private:
  static constexpr size_t kGrain = 128;
  static size_t Grade(size_t size) { return (size + kGrain - 1) / kGrain; }

  std::array<std::vector<void*>, 32> spare;
};

FramePool pool;

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return pool.Take(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { pool.Give(frame, size); }

Routine::promise_type::~promise_type() { Scheduler::Unlink(*this); }

Routine::promise_type::InnerCall Routine::promise_type::await_transform(Routine inner) {
  promise_type& call = inner.frame.promise();
  // If A awaits B and B awaits C, both have A as outermost, and A's innermost is C. `caller` leads
  // back one step at a time.
  call.outermost = outermost;
  call.caller = this;
  outermost->innermost = &call;
  // The awaiter owns the inner routine, so its frame lasts until the await is over.
  return {{}, std::move(inner)};
}

std::suspend_always Routine::promise_type::Wait(float seconds, bool inRealTime) {
  const Clock& clock = Time();
  // A negative or NaN length counts as 0.
  outermost->wakeTime = (inRealTime ? clock.RealNow() : clock.Now()) + (seconds > 0 ? seconds : 0);
  outermost->waitFrame = clock.Frame();
  outermost->waitsInRealTime = inRealTime;
  outermost->isWaiting = true;
  return {};
}

bool RoutineHandle::IsRunning() const { return routine && Scheduler::IsRunning(*routine); }

void RoutineHandle::Stop() {
  if (routine) Scheduler::Stop(*routine);
}

}  // namespace engine
