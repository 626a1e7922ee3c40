#pragma once

#include "engine/data/node.h"

namespace engine {

/// A template's body with its `params` taken from `arguments` (which may be null), every <placeholder> filled in, and
/// every `repeat` and `if` in its lists carried out. `user` is the place to blame for a missing argument.
Node Substitute(const Node& document, const Node* arguments, const Node& user);

}  // namespace engine
