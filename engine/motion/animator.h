#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/playback.h"
#include "engine/motion/rig.h"
#include "engine/motion/state_graph.h"

namespace engine {

class Animator;

/// A component beside an animator that hears of the states which name its class under `behaviours`.
class StateBehaviour : public Component {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

/// Plays a state graph on its object. Switched off, it goes back to its first state and keeps its parameters.
/// An unknown parameter or state throws.
class Animator : public Playback {
 public:
  void SetFloat(std::string_view name, float value) { values[Parameter(name)] = value; }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

  /// A trigger stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  float GetFloat(std::string_view name) const { return values[Parameter(name)]; }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Fades to a state, unless it is in it already.
  void Play(std::string_view state) { CrossFade(state, graph->fade); }
  void CrossFade(std::string_view state, float seconds);

  /// Goes to a state at once, at a share of its clip, even if it is in it.
  void Restart(std::string_view state, float normalizedTime = 0);

  bool HasState(std::string_view state) const { return graph->StateIndex(state) != StateGraph::kNone; }
  const std::string& StateName() const { return graph->states[current].name; }

  /// 1 is the end of the clip's first round.
  float NormalizedTime() const { return rig.NormalizedTime(); }

  float speed = 1;

 private:
  void OnBound() override;
  void OnEnable() override;
  void OnDisable() override;
  bool Advance(float seconds) override;

  size_t Parameter(std::string_view name) const;
  int State(std::string_view name) const;
  bool TryTransitions(const std::vector<StateGraph::Transition>& transitions, bool mayReenter);
  void Enter(int state, float fadeSeconds);

  Asset<StateGraph> graph;
  std::string start;  ///< A state to start in other than the graph's first.
  Rig rig;
  std::vector<float> values;
  std::vector<std::vector<Ref<StateBehaviour>>> behavioursOfState;
  int current = 0;
  bool hasEntered = false;

  BIND_BASE(Playback)
  BIND_FIELDS(graph, start, speed)
  BIND_METHODS(Play, SetTrigger)
};

}  // namespace engine
