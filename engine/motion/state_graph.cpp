/*
 * Turns a graph as written into one that refers to parameters and states by index. The Written
 * structs take the raw fields, and the Read functions resolve names and report unknown ones at
 * their place in the data. ReadData makes two passes over the states, names first and contents
 * second, because a transition may lead to a state further down.
 */
#include "engine/motion/state_graph.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/reader.h"

namespace engine {
namespace {

struct WrittenTransition {
  Node state, when;
  bool atEnd = false;
  // Optional, so that a written 0 is told apart from no fade at all, which takes the graph's.
  std::optional<float> fade;
  BIND_FIELDS(state, when, atEnd, fade)
};

struct WrittenState {
  OptionalAsset<Clip> clip;
  float speed = 1;
  Node speedBy, offsetBy;
  std::vector<Node> behaviours, to;
  BIND_FIELDS(clip, speed, speedBy, offsetBy, behaviours, to)
};

struct WrittenGraph {
  Node parameters, states;
  std::vector<Node> any;
  float fade = 0;
  BIND_FIELDS(parameters, states, any, fade)
};

template <class Named>
int IndexOf(const std::vector<Named>& all, std::string_view name) {
  // Finds the first match, so of two equal names the later cannot be reached by name.
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? StateGraph::kNone : static_cast<int>(found - all.begin());
}

template <class Named>
int RequiredIndex(const std::vector<Named>& all, std::string_view name, const Node& place, const Reader& reader) {
  if (const int index = IndexOf(all, name); index != StateGraph::kNone) return index;
  // The names are gathered only on failure, to suggest one in the message.
  std::vector<std::string_view> names;
  for (const Named& each : all) names.push_back(each.name);
  reader.Fail(place, fmt::format("the graph has no '{}'; {}", name, Suggest(name, names)));
}

float ReadValue(const Node& node, Reader& reader) {
  // Flags become 1 or 0, so that conditions compare floats whatever the parameter's kind.
  return node.Number() ? reader.Read<float>(node) : reader.Read<bool>(node) ? 1 : 0;
}

// Takes the node by value because it cuts the leading word from the text. A key "speed" with the
// text "above 3" becomes the test Above and leaves "3" as the value to read; without such a word
// the test is Is.
StateGraph::Condition ReadCondition(Node written, const StateGraph& graph, Reader& reader) {
  using Test = StateGraph::Condition::Test;
  constexpr std::pair<std::string_view, Test> kWords[] = {
      {"not ", Test::Not}, {"above ", Test::Above}, {"below ", Test::Below}};
  Test test = Test::Is;
  for (const auto& [word, meant] : kWords) {
    if (!written.text.starts_with(word)) continue;
    test = meant;
    written.text.erase(0, word.size());
  }
  return {RequiredIndex(graph.parameters, written.key, written, reader), test, ReadValue(written, reader)};
}

std::vector<StateGraph::Transition> ReadTransitions(const std::vector<Node>& nodes, const StateGraph& graph,
                                                    Reader& reader) {
  std::vector<StateGraph::Transition> transitions;
  for (const Node& node : nodes) {
    const auto written = reader.Read<WrittenTransition>(node);
    // Searches states already in the graph, so their names must have been added before.
    transitions.push_back({RequiredIndex(graph.states, written.state.text, node, reader),
                           {},
                           written.atEnd,
                           written.fade.value_or(graph.fade)});
    for (const Node& condition : reader.Entries(written.when)) {
      transitions.back().conditions.push_back(ReadCondition(condition, graph, reader));
    }
  }
  return transitions;
}

}  // namespace

bool StateGraph::Condition::Holds(float actual) const {
  switch (test) {
    case Test::Is: return actual == value;
    case Test::Not: return actual != value;
    // Above and Below are strict: a value equal to the limit passes neither.
    case Test::Above: return actual > value;
    case Test::Below: return actual < value;
  }
  return false;
}

int StateGraph::ParameterIndex(std::string_view name) const { return IndexOf(parameters, name); }

int StateGraph::StateIndex(std::string_view name) const { return IndexOf(states, name); }

void StateGraph::ReadData(const Node& node, Reader& reader) {
  const auto written = reader.Read<WrittenGraph>(node);
  // Set before any transition is read, since those without a fade copy it.
  fade = written.fade;
  for (const Node& parameter : reader.Entries(written.parameters)) {
    // A trigger has no written starting value; it starts at 0.
    const bool isTrigger = parameter.text == "trigger";
    parameters.push_back({parameter.key, isTrigger ? 0 : ReadValue(parameter, reader), isTrigger});
  }
  // Only names for now; this order fixes the indices, and the first entry becomes the starting
  // state.
  for (const Node& state : reader.Entries(written.states)) states.push_back({state.key});
  if (states.empty()) reader.Fail(node, "a graph needs at least one entry under 'states'");

  const auto optionalParameter = [&](const Node& name) {
    // Leaving the name out is allowed and gives kNone, but a name that is written must exist.
    return name.IsNull() ? kNone : RequiredIndex(parameters, name.text, name, reader);
  };
  for (size_t i = 0; i < states.size(); ++i) {
    // Stands in for a state without a clip, so clip always points at something. It is static
    // because the graph keeps its address.
    static const Clip kStill;
    // Index i relies on states having been added in the order of the written items.
    const auto state = reader.Read<WrittenState>(written.states.items[i]);
    states[i].clip = Asset<Clip>(state.clip ? state.clip.Get() : &kStill);
    states[i].speed = state.speed;
    states[i].speedParameter = optionalParameter(state.speedBy);
    states[i].offsetParameter = optionalParameter(state.offsetBy);
    states[i].behaviours = state.behaviours;
    states[i].transitions = ReadTransitions(state.to, *this, reader);
  }
  fromAnyState = ReadTransitions(written.any, *this, reader);
}

}  // namespace engine
