#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// The places in a frame where services do their work, in order. The components' hooks lie between them.
enum class Phase {
  Input,
  Physics,  ///< Once a step, after OnPhysicsStep: motion, then trigger notices.
  Answers,  ///< Server answers and wall-clock ticks. OnFrame and the routines follow.
  Navigation,
  Tweens,
  Animation,    ///< OnLateFrame and destruction follow.
  SceneChange,  ///< The first runs of a new scene follow.
  Layout,       ///< The last word before drawing.
};

/// One running game: its objects, clock, random numbers and services. There is one at a time; when it ends, every
/// PerGame static is reset.
class World {
 public:
  struct Options {
    uint64_t seed = 1;
    Clock::Calendar calendar = Clock::Simulated(1'800'000'000'000);
  };

  World() : World(Options()) {}
  explicit World(Options options);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// Throws when no game is running.
  static World& Current() {
    if (!current) ThrowEmptyReference("World");
    return *current;
  }

  /// The parent of the scene's top objects. It never moves.
  Object& Root() { return *root; }

  Clock clock;
  RandomGenerator random;

  void RunFrame();

  /// Tell every component that has woken. Asking for the state that it is in does nothing.
  void SetPaused(bool paused);
  void Quit();
  bool IsPaused() const { return isPaused; }
  bool HasQuit() const { return hasQuit; }

  /// Asks to quit at the end of this frame.
  void RequestQuit() { quitIsRequested = true; }

  /// Destroys at once all that is not kept across scenes. Never call it from inside a hook; scene loads use it.
  void ClearScene();

  /// For services: `world.On(Phase::Tweens).Add(this, &Tweens::Advance)`.
  Event<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }
  Event<bool> OnPause;

  /// The game's one T, made at first use from `World&` or from nothing. Services outlive every object, and end in
  /// the reverse of the order in which they were made.
  template <class T>
  T& Service() {
    if (T* service = TryService<T>()) return *service;
    if constexpr (std::is_constructible_v<T, World&>) {
      return Provide<T>(*this);
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>();
    } else {
      ThrowEmptyReference(kTypeName<T>);
    }
  }

  /// Null when it has not been made.
  template <class T>
  T* TryService() {
    return static_cast<T*>(serviceOf<T>);
  }

  /// Makes a service that needs more than the world.
  template <class T, class... Args>
  T& Provide(Args&&... args) {
    auto service = std::make_shared<T>(std::forward<Args>(args)...);
    Adopt(serviceOf<T>, service);
    return *service;
  }

 private:
  friend class Component;
  friend class Object;
  friend class ObjectBuilder;

  /// The components that have one of the recurring hooks, in the order in which they joined.
  struct HookList {
    uint8_t bit;
    void (Component::*hook)();
    std::vector<Ref<Component>> members = {};
  };

  struct ServiceEntry {
    void** slot;
    std::shared_ptr<void> service;
  };

  void Adopt(void*& slot, std::shared_ptr<void> service);

  void RefreshActivity(std::span<Object* const> objects);
  void CollectSwitched(Object& object);
  void Settle(Component& component);
  void Enlist(Component& component);
  void RunFirstRuns();
  void Run(HookList& list);
  void Run(Phase phase);
  template <class Call>
  void TellAwake(Call call);

  void DestroyLater(Object& object);
  void DestroyDoomed();

  static constinit inline World* current = nullptr;
  template <class T>
  static constinit inline void* serviceOf = nullptr;

  std::vector<ServiceEntry> services;
  std::array<Event<>, static_cast<size_t>(Phase::Layout) + 1> phases;
  std::unique_ptr<Object> root;
  Scheduler scheduler;
  HookList stepHooks, frameHooks, lateFrameHooks;
  std::vector<Ref<Component>> switched;  ///< A stack: switching an object may switch others inside the call.
  std::vector<Ref<Component>> awaitingFirstRun;
  std::vector<Ref<Object>> doomed;
  bool isPaused = false;
  bool quitIsRequested = false;
  bool hasQuit = false;
};

/// The running game's clock: `Time().Delta()`.
inline Clock& Time() { return World::Current().clock; }

/// The running game's random numbers: `Random().Range(0, 3)`. What is only drawn must use a generator of its own.
inline RandomGenerator& Random() { return World::Current().random; }

template <class T>
T& Service() {
  return World::Current().Service<T>();
}

}  // namespace engine
