#pragma once

#include <span>

#include "engine/physics/footprint.h"

namespace engine {

/// The mesh is baked in square tiles, so that a change costs only the tiles that it touches. Metres.
inline constexpr float kTileSize = 8;

/// How far beyond its edge a footprint can matter to a tile.
inline constexpr float kTileMargin = 0.25f;

/// One tile in the path library's format, allocated by that library. Without data when nothing in it can be walked on.
struct BakedTile {
  unsigned char* data = nullptr;
  int size = 0;
};

/// The polygons that cover what lies on a floor and in no obstacle, in the tile of that column and row.
BakedTile BakeTile(int column, int row, std::span<const Footprint> floors, std::span<const Footprint> obstacles);

}  // namespace engine
