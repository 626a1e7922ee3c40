#pragma once

#include "engine/data/node.h"

namespace engine {

class AssetStore;

/// Replaces a node's `use` and `with` by the template that they name, lays the node's other entries over that, and does
/// the same for its `children`. A plain name stands for `{use: name}`.
Node Expand(const Node& node, AssetStore& assets);

}  // namespace engine
