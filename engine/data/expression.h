#pragma once

#include <string_view>

#include "engine/data/node.h"

namespace engine {

/// The names that a template's placeholders can use: its parameters and the counters of the repetitions around them.
struct Bindings {
  std::vector<Node> values;  ///< Named by their keys; a later one hides an earlier one.

  /// The value of `name`, `name.key` or `name.0`; null when `path` is not such a name. A missing key is a null node.
  const Node* Find(std::string_view path) const;
};

/// Works out the text between a placeholder's brackets: a name, which may hold any data, or arithmetic on numbers with
/// + - * / % == != ! ( ) sin cos floor. Faults are reported at `place`.
Node Evaluate(std::string_view expression, const Bindings& bindings, const Node& place);

/// Whether a condition holds: all does but null, false, 0 and an empty list.
bool IsTrue(const Node& value);

}  // namespace engine
