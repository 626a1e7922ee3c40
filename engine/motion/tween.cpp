/*
 * Runs tweens from a pool of states. Start takes a state and returns a handle, the setters change
 * it through With, and each frame the service advances the states in use and then recycles those
 * that are over. End is the one way a tween finishes, whether by time, Kill, Complete or an
 * exception, and it deals with the successor before the callbacks.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {

struct TweenState : Tracked {
  Callback<tween::Step&> move;
  Callback<> onComplete, onKill, onEnd;
  Ref<TweenState> next;
  tween::Step step;
  double elapsed = 0;  ///< Negative during the delay.
  float seconds = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  bool backAndForth = false;
  bool inRealTime = false;
  bool isHeld = false;
  bool isOver = false;

  void Show(float shareOfTime) {
    step.share = Eased(ease, shareOfTime);
    move(step);
    step.isFirst = false;
  }

  void Advance(float delta) {
    // No time has passed, as in a pause; a tween of no length still goes on to end.
    if (delta == 0 && seconds > 0) return;
    elapsed += delta;
    if (elapsed < 0) return;
    // Three loops of 0.5 seconds end at 1.5, and negative loops do not end by time. Testing for
    // zero seconds first also guards the division below.
    if (seconds <= 0 || (loops >= 0 && elapsed + kTimeSlack >= double{seconds} * loops)) return End(true);
    const double rounds = elapsed / seconds;
    const auto share = static_cast<float>(rounds - std::floor(rounds));
    // Odd rounds run backwards: 1.25 rounds give a share of 0.25, shown as 0.75.
    Show(backAndForth && std::fmod(rounds, 2) >= 1 ? 1 - share : share);
  }

  // It is over before any callback hears of it, so that a callback may kill it, or start its successor, freely.
  void End(bool completed) {
    if (std::exchange(isOver, true) || !move) return;
    // An even number of loops back and forth finishes where it began, so the last step shows 0.
    if (completed) Show(backAndForth && loops % 2 == 0 ? 0 : 1);
    if (next) next->isHeld = false;
    // Killing a tween kills the chain behind it, and the successor's callbacks run before this
    // one's.
    if (next && !completed) next->End(false);
    Guarded([&] { completed ? onComplete() : onKill(); });
    Guarded(onEnd);
  }
};

/// The service that moves every tween, in the order in which they were started, and reuses their states.
class Tweens : public Tracked {
 public:
  explicit Tweens(World& world) : clock(world.clock) { world.On(Phase::Tweens).Add(this, &Tweens::Advance); }

  Tween Start(Callback<tween::Step&> move, float seconds) {
    // States are held by pointer, so a tween started from a callback can grow the vector without
    // moving the state being advanced.
    if (used == states.size()) states.push_back(std::make_unique<TweenState>());
    TweenState& state = *states[used++];
    state.move = std::move(move);
    state.seconds = seconds > 0 ? seconds : 0;
    return Tween(state);
  }

  void EndAll(const Tracked& target, bool completed) {
    // Ended states keep their place until Recycle, so indices hold while callbacks run. Tweens
    // that those callbacks start lie beyond count and are left alone.
    for (size_t i = 0, count = used; i < count; ++i) {
      if (states[i]->move.Owner() == target.Life()) states[i]->End(completed);
    }
  }

 private:
  void Advance() {
    for (size_t i = 0, count = used; i < count; ++i) {
      TweenState& state = *states[i];
      if (state.isOver || state.isHeld) continue;
      try {
        state.Advance(state.inRealTime ? kFrameSeconds : clock.Delta());
      } catch (...) {
        ReportException(static_cast<const Object*>(nullptr));
        // A tween that throws is killed, and the others go on.
        state.End(false);
      }
    }
    Recycle();
  }

  void Recycle() {
    size_t kept = 0;
    for (size_t i = 0; i < used; ++i) {
      TweenState& state = *states[i];
      if (state.move && !state.isOver) {
        // Swapping pointers moves the kept states forward in their starting order and leaves the
        // free ones behind them.
        std::swap(states[kept++], states[i]);
        continue;
      }
      // End clears isHeld on the successor, so one still held here belongs to a tween that lost
      // its move without ending.
      if (state.next && state.next->isHeld) state.next->move = nullptr;  // It would wait for ever.
      // Rebuilding in place puts every field back to its default and keeps the allocation.
      std::destroy_at(&state);
      std::construct_at(&state);
    }
    used = kept;
  }

  const Clock& clock;
  std::vector<std::unique_ptr<TweenState>> states;  ///< Those in use come first.
  size_t used = 0;
};

template <class Change>
Tween Tween::With(Change change) const {
  // Once the tween is over the change is dropped, so setters may be called on a finished handle.
  if (IsRunning()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  // After a delay of 0.5, frames totalling 0.6 put the tween at 0.1, so no time is lost.
  return With([&](TweenState& tween) { tween.elapsed = -seconds; });
}

Tween Tween::InRealTime() const {
  return With([](TweenState& tween) { tween.inRealTime = true; });
}

Tween Tween::SetLoops(int times, bool backAndForth) const {
  return With([&](TweenState& tween) {
    tween.loops = times;
    tween.backAndForth = backAndForth;
  });
}

Tween Tween::Then(Tween next) const {
  return next.With([&](TweenState& successor) {
    // If this tween is already over, the next is not held and simply runs.
    if (!IsRunning()) return;
    // The handle returned is next's, so a.Then(b).Then(c) puts c behind b.
    state->next = successor;
    successor.isHeld = true;
  });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnEnd(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onEnd = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onKill = std::move(callback); });
}

bool Tween::IsRunning() const { return state && !state->isOver && state->move; }

void Tween::Kill() const {
  if (state) state->End(false);
}

void Tween::Complete() const {
  if (state) state->End(true);
}

namespace tween {

Tween Run(Callback<Step&> move, float seconds) { return Service<Tweens>().Start(std::move(move), seconds); }

void KillAll(const Tracked& target) { Service<Tweens>().EndAll(target, false); }

void CompleteAll(const Tracked& target) { Service<Tweens>().EndAll(target, true); }

}  // namespace tween
}  // namespace engine
