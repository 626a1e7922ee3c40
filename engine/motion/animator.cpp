/*
 * Runs a state graph: each step tries the transitions, then moves the rig on through the present
 * state's clip. Parameters are floats in `values`, in the graph's order, and `behavioursOfState`
 * runs parallel to the graph's states, so one index serves both sides. Every change of state goes
 * through Enter, which calls the behaviours and starts the clip. `hasEntered` tells whether there
 * is a state to leave or fade from.
 */
#include "engine/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

void Animator::OnBound() {
  Reader reader(Service<AssetStore>(), &Self());
  for (const StateGraph::Parameter& parameter : graph->parameters) values.push_back(parameter.initial);
  for (const StateGraph::State& state : graph->states) {
    rig.Bind(*state.clip, Self());
    auto& behaviours = behavioursOfState.emplace_back();
    for (const Node& name : state.behaviours) {
      // Null both when the object lacks the component and when the class is no StateBehaviour;
      // either fails below.
      behaviours.emplace_back(dynamic_cast<StateBehaviour*>(reader.Type(name, name.text).FindOn(Self())));
      if (!behaviours.back())
        reader.Fail(name, fmt::format("add the state behaviour {} beside the animator", name.text));
    }
  }
  if (!start.empty()) current = State(start);
}

void Animator::OnEnable() {
  // A state chosen before the animator was enabled has been entered already and is kept.
  if (!hasEntered) Enter(current, 0);
  KeepAdvancing();
}

void Animator::OnDisable() {
  rig.Interrupt();
  // Clearing this means that the next Enter calls no OnStateExit for the state dropped here.
  hasEntered = false;
  current = start.empty() ? 0 : State(start);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const int index = State(state);
  if (index != current || !hasEntered) Enter(index, hasEntered ? seconds : 0);
}

void Animator::Restart(std::string_view state, float normalizedTime) {
  Enter(State(state), 0);
  // After Enter, so that it overrides a time set by the state's offset parameter. A share of 0.5
  // in a 2 s clip gives 1 s.
  rig.SetTime(normalizedTime * graph->states[current].clip->length);
}

bool Animator::Advance(float seconds) {
  // At most one transition is taken per step, and those from any state come first. The state is
  // looked up afterwards, so a new one already plays in this step.
  if (!TryTransitions(graph->fromAnyState, false)) TryTransitions(graph->states[current].transitions, true);
  const StateGraph::State& state = graph->states[current];
  const float factor = state.speedParameter == StateGraph::kNone ? 1 : values[state.speedParameter];
  rig.Advance(seconds, speed * state.speed * factor);
  return true;
}

// From any state, only a trigger leads into the present state again: a lasting condition would restart it for ever.
bool Animator::TryTransitions(const std::vector<StateGraph::Transition>& transitions, bool mayReenter) {
  const auto holds = [&](const StateGraph::Condition& condition) {
    return condition.Holds(values[condition.parameter]);
  };
  const auto onTrigger = [&](const StateGraph::Condition& condition) {
    return graph->parameters[condition.parameter].isTrigger;
  };
  for (const StateGraph::Transition& transition : transitions) {
    // The first transition that holds wins. One without conditions holds at once, or at the clip's
    // end if `atEnd` is set.
    if (!std::ranges::all_of(transition.conditions, holds) || (transition.atEnd && rig.NormalizedTime() < 1)) continue;
    if (transition.state == current && !mayReenter && std::ranges::none_of(transition.conditions, onTrigger)) continue;
    for (const StateGraph::Condition& condition : transition.conditions) {
      // Only the transition taken uses up its triggers, and it does so before Enter, so a trigger
      // set by a behaviour during the change survives.
      if (onTrigger(condition)) values[condition.parameter] = 0;
    }
    Enter(transition.state, transition.fade);
    return true;
  }
  return false;
}

void Animator::Enter(int index, float fadeSeconds) {
  if (std::exchange(hasEntered, true)) {
    // `current` still names the old state here, so a behaviour that asks for StateName gets the
    // one being left.
    for (const auto& behaviour : behavioursOfState[current]) behaviour->OnStateExit(*this);
  }
  current = index;
  const StateGraph::State& state = graph->states[index];
  rig.Begin(*state.clip, fadeSeconds);
  for (const auto& behaviour : behavioursOfState[index]) behaviour->OnStateEnter(*this);
  // Read after OnStateEnter, so a behaviour can still set the offset. It is a share of the clip:
  // 0.25 of 2 s starts at 0.5 s.
  if (state.offsetParameter != StateGraph::kNone) rig.SetTime(values[state.offsetParameter] * state.clip->length);
}

size_t Animator::Parameter(std::string_view name) const {
  const int index = graph->ParameterIndex(name);
  if (index == StateGraph::kNone) throw InvalidOperation(fmt::format("{} has no parameter '{}'", Self().Path(), name));
  return index;
}

int Animator::State(std::string_view name) const {
  const int index = graph->StateIndex(name);
  if (index == StateGraph::kNone) throw InvalidOperation(fmt::format("{} has no state '{}'", Self().Path(), name));
  return index;
}

}  // namespace engine
