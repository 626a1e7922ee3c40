/*
 * Drives the game frame by frame and decides when components hear of waking, switching, running
 * and ending. Changes of activity are gathered in a stack and then settled into hooks; a live
 * component joins the lists of recurring hooks just before its first run. Destruction is only
 * queued, and carried out at fixed points. Hooks may add to these vectors while they are being
 * walked, so such loops go by index and hold weak references.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/scene/guard.h"

namespace engine {

World::World(Options options)
    : clock(std::move(options.calendar)),
      random(options.seed),
      root(new Object),
      stepHooks{Component::kStepHook, &Component::OnPhysicsStep},
      frameHooks{Component::kFrameHook, &Component::OnFrame},
      lateFrameHooks{Component::kLateFrameHook, &Component::OnLateFrame} {
  // A throw here means that the destructor does not run, so current still points to the first
  // world.
  if (current) throw InvalidOperation("there is one world at a time");
  current = this;
}

World::~World() {
  // An OnDestroy hook may create new top objects, so this repeats until none is left.
  while (root->ChildCount() > 0) {
    for (Object* top : root->Children()) DestroyLater(*top);
    DestroyDoomed();
  }
  GameStatic::ResetAll();
  while (!services.empty()) {
    // The entry leaves the vector before its service ends, so a service provided by that
    // destructor is appended behind the others and ended by a later pass.
    ServiceEntry last = std::move(services.back());
    services.pop_back();
    last.service.reset();
    *last.slot = nullptr;
  }
  current = nullptr;
}

void World::RunFrame() {
  if (hasQuit) return;
  clock.BeginFrame();
  RunFirstRuns();
  Run(Phase::Input);
  // The clock decides how many steps a frame holds, which may be none.
  while (clock.TakeStep()) {
    Run(stepHooks);
    Run(Phase::Physics);
  }
  Run(Phase::Answers);
  Run(frameHooks);
  scheduler.ResumeDue(clock);
  Run(Phase::Navigation);
  Run(Phase::Tweens);
  Run(Phase::Animation);
  Run(lateFrameHooks);
  // The doomed go before the scene changes, when no hook list is being walked.
  DestroyDoomed();
  Run(Phase::SceneChange);
  RunFirstRuns();
  Run(Phase::Layout);
  if (quitIsRequested) Quit();
}

template <class Call>
void World::TellAwake(Call call) {
  // The references are gathered before the first call, so a hook may change the tree without
  // upsetting the walk. Components that wake meanwhile are not told.
  std::vector<Ref<Component>> awake;
  root->ForEachBelow([&](Object& object) {
    for (const auto& component : object.components) {
      if (component->isAwake) awake.emplace_back(*component);
    }
  });
  for (const Ref<Component>& component : awake) Guarded(component.Get(), [&] { call(*component); });
}

void World::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  TellAwake([&](Component& component) { component.OnPause(paused); });
  Guarded([&] { OnPause.Raise(paused); });
}

void World::Quit() {
  // The flag is set before the hooks run, so an OnQuit that calls Quit again does nothing.
  if (!std::exchange(hasQuit, true)) TellAwake([](Component& component) { component.OnQuit(); });
}

void World::ClearScene() {
  TellAwake([](Component& component) { component.OnLeaveScene(); });
  // What ends may leave something new behind, and that belongs to the old scene too.
  for (bool anyLeft = true; anyLeft; DestroyDoomed()) {
    for (Object* top : root->Children()) {
      if (!top->isKept) DestroyLater(*top);
    }
    // This is read before DestroyDoomed empties the queue, so a pass that found something is
    // followed by another.
    anyLeft = !doomed.empty();
  }
}

// Provide has run the constructor by now, so any service which that constructor asked for stands
// earlier in the list and outlives this one.
void World::Adopt(void*& slot, std::shared_ptr<void> service) {
  if (slot) throw InvalidOperation("a service was provided after its first use");
  slot = service.get();
  services.push_back({&slot, std::move(service)});
}

// All the flags change before any hook runs, so that a hook sees a scene that agrees with itself.
void World::RefreshActivity(std::span<Object* const> objects) {
  // Hooks called by Settle may enter this method again. If the outer call has 5 entries, the inner
  // one starts at 5, settles its own and cuts the stack back to 5.
  const size_t first = switched.size();
  for (Object* object : objects) CollectSwitched(*object);
  const size_t end = switched.size();
  const auto byWakeOrder = [](const Ref<Component>& a, const Ref<Component>& b) { return a->wakeOrder < b->wakeOrder; };
  if (!std::is_sorted(switched.begin() + first, switched.end(), byWakeOrder)) {
    std::stable_sort(switched.begin() + first, switched.end(), byWakeOrder);
  }
  for (size_t i = first; i < end; ++i) Settle(*switched[i]);
  switched.resize(first);
}

void World::CollectSwitched(Object& object) {
  // The parent's flag must be up to date already, which is why the children are visited after
  // their parent.
  const bool on =
      object.active && !object.isBeingBuilt && !object.isEnding && (!object.parent || object.parent->activeInScene);
  // Children depend on this object only through activeInScene, so if that is unchanged the walk
  // can end here.
  if (std::exchange(object.activeInScene, on) == on) return;
  for (const auto& component : object.components) {
    if (!on) component->StopAllRoutines();
    switched.emplace_back(*component);
  }
  for (Object* child : object.children) CollectSwitched(*child);
}

// Each hook may switch the component or its object again, so the state is read anew after every one.
void World::Settle(Component& component) {
  if (!component.isAwake) {
    if (!component.self->activeInScene) return;
    // Set before the hook, so that a nested call does not wake the component twice.
    component.isAwake = true;
    Guarded(&component, [&] { component.OnWake(); });
  }
  // If OnWake switched the component off, live is false and equals isLive, so neither OnEnable nor
  // OnDisable is called.
  const bool live = component.enabled && component.self->activeInScene;
  if (std::exchange(component.isLive, live) == live) return;
  if (!live) return Guarded(&component, [&] { component.OnDisable(); });
  if (component.hasRun) {
    Enlist(component);
  } else {
    // Switching off and on again before the first run queues it twice; hasRun makes RunFirstRuns
    // skip the second.
    awaitingFirstRun.emplace_back(component);
  }
  Guarded(&component, [&] { component.OnEnable(); });
}

void World::Enlist(Component& component) {
  for (HookList* list : {&stepHooks, &frameHooks, &lateFrameHooks}) {
    // A component that was switched off and on between two passes is still a member, and its
    // listed bit prevents a second entry. With hooks 5 and listed 1, only the list with bit 4
    // gains it.
    if (component.hooks & ~component.listed & list->bit) list->members.emplace_back(component);
  }
  component.listed |= component.hooks;
}

void World::RunFirstRuns() {
  // Components that go live inside OnFirstRun are appended and reached by this same loop.
  for (size_t i = 0; i < awaitingFirstRun.size(); ++i) {
    Component* component = awaitingFirstRun[i].Get();
    // The order matters: hasRun is set only for a live component. One that is off is dropped here,
    // and Settle queues it again when it goes live.
    if (!component || !component->isLive || std::exchange(component->hasRun, true)) continue;
    Enlist(*component);
    Guarded(component, [&] { component->OnFirstRun(); });
  }
  awaitingFirstRun.clear();
}

void World::Run(HookList& list) {
  RunFirstRuns();
  // Those that join during the pass lie beyond count and wait for the next one.
  const size_t count = list.members.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* component = list.members[i].Get();
    if (!component) continue;
    if (component->isLive) Guarded(component, [&] { (component->*list.hook)(); });
    if (component->isLive && component->hooks & list.bit) {
      // The members that stay are moved forward in order. If the second of three goes, the third
      // takes its place, kept ends at 2, and the erase removes only the slot between there and
      // count.
      list.members[kept++] = list.members[i];
    } else {
      // Clearing the bit lets Enlist add the component again later.
      component->listed &= ~list.bit;
    }
  }
  list.members.erase(list.members.begin() + kept, list.members.begin() + count);
}

void World::Run(Phase phase) {
  Guarded([&] { On(phase).Raise(); });
}

void World::DestroyLater(Object& object) {
  if (!object.parent) throw InvalidOperation("the root cannot be destroyed");
  doomed.emplace_back(object);
}

// Nothing is deleted until all the doomed, and any that their hooks doom, have had their say.
void World::DestroyDoomed() {
  for (size_t i = 0; i < doomed.size(); ++i) {
    Object* object = doomed[i].Get();
    // An object doomed twice has its hooks called once.
    if (!object || std::exchange(object->isEnding, true)) continue;
    // With isEnding set, the object counts as inactive, so OnDisable comes before OnDestroy.
    object->RefreshActivity();
    object->ForEachBelow([](Object& below) {
      for (size_t k = 0; k < below.components.size(); ++k) {
        Component& component = *below.components[k];
        // What never woke hears nothing, and hasEnded spares a component a second OnDestroy when
        // its object and one above it are both doomed.
        if (!component.isAwake || std::exchange(component.hasEnded, true)) continue;
        Guarded(&component, [&] { component.OnDestroy(); });
      }
    });
  }
  for (const Ref<Object>& object : doomed) {
    // The reference is empty if the object was queued twice or went with its parent.
    if (!object) continue;
    object->LeaveParent();
    delete object.Get();
  }
  doomed.clear();
}

}  // namespace engine
