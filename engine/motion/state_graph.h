#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/motion/clip.h"

namespace engine {

/// The states of an animator, with their clips and the ways between them. See docs/authoring.md.
struct StateGraph {
  static constexpr int kNone = -1;

  /// Flags and triggers are 0 or 1.
  struct Parameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Condition {
    enum class Test { Is, Not, Above, Below };

    bool Holds(float actual) const;

    int parameter;
    Test test;
    float value;
  };

  struct Transition {
    int state;
    std::vector<Condition> conditions;
    bool atEnd;  ///< Only once the clip has played through.
    float fade;
  };

  struct State {
    std::string name;
    Asset<Clip> clip;
    float speed = 1;
    int speedParameter = kNone;   ///< Multiplies the speed.
    int offsetParameter = kNone;  ///< The share of the clip at which it starts.
    std::vector<Node> behaviours;
    std::vector<Transition> transitions;
  };

  void ReadData(const Node& node, Reader& reader);

  /// kNone when there is no such name.
  int ParameterIndex(std::string_view name) const;
  int StateIndex(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;  ///< It starts in the first.
  std::vector<Transition> fromAnyState;
  float fade = 0;  ///< Seconds, for Play and for transitions without their own.
};

}  // namespace engine
