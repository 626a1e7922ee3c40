#include "framework/timing/function_updater.h"

#include <optional>

namespace pelmora {
namespace {

/// One function of the list. Timers are plain figures rather than closures, so that starting one does not allocate.
struct Entry {
  uint64_t id = 0;                        ///< 0 once it is removed.
  std::optional<engine::Lifetime> owner;  ///< None for a timer or condition without an action.
  std::function<bool()> isDone;           ///< Empty for a timer.
  double remainingTime = 0;
  Callback<> whenDone;

  bool IsWaiting() const { return id != 0 && (!owner || owner->IsAlive()); }

  bool Advance() {
    if (isDone) return isDone();
    remainingTime -= Time().Delta();
    return remainingTime <= engine::kTimeSlack;
  }
};

/// Runs the list, on an object of the scene in which it was first needed.
class UpdateHook : public Component {
 public:
  void Add(Entry entry) { arrivals.push_back(std::move(entry)); }

  Entry* Find(FrameFunction function) {
    for (std::vector<Entry>* list : {&actions, &arrivals}) {
      for (Entry& entry : *list) {
        if (function && entry.id == function.id) return &entry;
      }
    }
    return nullptr;
  }

 private:
  // The list changes its shape only here, before any function runs, so a function may add and remove freely.
  void OnFrame() override {
    for (Entry& entry : arrivals) actions.push_back(std::move(entry));
    arrivals.clear();
    std::erase_if(actions, [](const Entry& entry) { return !entry.IsWaiting(); });

    for (Entry& entry : actions) {
      if (!entry.IsWaiting() || !entry.Advance()) continue;
      entry.id = 0;  // Before it runs: an action that throws must not run again at every frame.
      entry.whenDone();
      return;
    }
  }

  std::vector<Entry> actions;
  std::vector<Entry> arrivals;
};

Ref<UpdateHook> updateHook;
PerGame<uint64_t> lastId;

FrameFunction Enlist(Entry entry) {
  if (!updateHook) updateHook = engine::World::Current().Root().AddChild("Function Updater").Add<UpdateHook>();
  if (entry.whenDone) entry.owner = entry.whenDone.Owner();
  entry.id = ++*lastId;
  updateHook->Add(std::move(entry));
  return {*lastId};
}

Entry* Find(FrameFunction function) { return updateHook ? updateHook->Find(function) : nullptr; }

}  // namespace

FrameFunction FunctionUpdater::Create(const Tracked* owner, std::function<bool()> action) {
  if (!action) throw std::invalid_argument("action: Please specify the action");
  return Enlist({.owner = owner->Life(), .isDone = std::move(action)});
}

void FunctionUpdater::Remove(FrameFunction function) {
  if (Entry* entry = Find(function)) entry->id = 0;
}

FrameFunction FunctionTimer::Create(Callback<> action, float time) {
  return Enlist({.remainingTime = time, .whenDone = std::move(action)});
}

FrameFunction FunctionTimer::Create(Callback<> action, float time, std::function<float()>& getRemainingTime) {
  const FrameFunction timer = Create(std::move(action), time);
  getRemainingTime = [timer] {
    const Entry* entry = Find(timer);
    return entry ? static_cast<float>(entry->remainingTime) : 0.0f;
  };
  return timer;
}

FrameFunction FunctionTimer::Create(Callback<> action, float time, Event<>& cancel) {
  const FrameFunction timer = Create(std::move(action), time);
  cancel.Add(updateHook.Get(), [timer] { Remove(timer); });
  return timer;
}

FunctionCondition::OperationCondition& FunctionCondition::OperationCondition::Clear() {
  FunctionUpdater::Remove(operationCondition);
  return *this;
}

FunctionCondition::OperationCondition FunctionCondition::Create(Callback<> action, std::function<bool()> condition) {
  if (!condition) throw std::invalid_argument("condition: Please specify the condition for function call");
  return {Enlist({.isDone = std::move(condition), .whenDone = std::move(action)})};
}

}  // namespace pelmora
