#pragma once

#include <cstdint>

namespace engine {

/// What a camera can choose to see. In data: `layer: UI`, which holds for all below the object too.
enum class Layer { World, UI, Map, Overlay };

constexpr uint32_t MaskOf(Layer layer) { return 1u << static_cast<int>(layer); }

}  // namespace engine
