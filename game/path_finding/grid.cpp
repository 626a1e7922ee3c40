/*
 * Lays square cells over a rectangle of the ground and answers what a search asks of them: the
 * cell for a point, the cells that touch another, and the distance between two. The constructor
 * gives each node its index and centre, and the other methods rely on those indices. Nodes are
 * handed out by reference or pointer into the grid's own array, so they must not outlive the grid.
 */
#include "game/path_finding/grid.h"

#include <algorithm>
#include <cmath>

namespace pelmora {
namespace {

/// Halves go to the even neighbour, as the default rounding of the floating point unit does.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

Grid::Grid(Vec2 gridSize, float nodeDiameter, Vec3 position)
    : gridSize(gridSize),
      gridSizeX(RoundHalfToEven(gridSize.x / nodeDiameter)),
      gridSizeY(RoundHalfToEven(gridSize.y / nodeDiameter)) {
  // Assigned in the body because `nodes` is declared before the two counts, which would not be set
  // yet in the initialiser list.
  nodes = MultiArray<Node>(gridSizeX, gridSizeY);
  const Vec3 corner = position - Vec3(gridSize.x / 2, 0, gridSize.y / 2);
  for (int j = 0; j < gridSizeY; ++j) {
    for (int i = 0; i < gridSizeX; ++i) {
      Node& node = nodes(i, j);
      node.indexX = i;
      node.indexY = j;
      node.wordPosition = corner + Vec3(nodeDiameter / 2 + static_cast<float>(i) * nodeDiameter, 0,
                                        nodeDiameter / 2 + static_cast<float>(j) * nodeDiameter);
    }
  }
}

Node& Grid::NodeFromWorldPoint(Vec3 point) {
  const float px = std::clamp((point.x + gridSize.x / 2) / gridSize.x, 0.0f, 1.0f);
  const float pz = std::clamp((point.z + gridSize.y / 2) / gridSize.y, 0.0f, 1.0f);
  // Scaling by the count less one puts the fractions 0 and 1 on the first and last cell. With 10
  // cells a fraction of 0.5 gives 4.5, which rounds to cell 4.
  return nodes(RoundHalfToEven(static_cast<float>(gridSizeX - 1) * px),
               RoundHalfToEven(static_cast<float>(gridSizeY - 1) * pz));
}

std::vector<Node*> Grid::GetNeighbours(const Node& node) {
  std::vector<Node*> neighbours;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const int x = node.indexX + dx, y = node.indexY + dy;
      if (x >= 0 && x < gridSizeX && y >= 0 && y < gridSizeY) neighbours.push_back(&nodes(x, y));
    }
  }
  return neighbours;
}

int Grid::GetDistance(const Node& a, const Node& b) {
  const int dx = std::abs(a.indexX - b.indexX), dy = std::abs(a.indexY - b.indexY);
  // Offsets of 3 and 1 make one diagonal and two straight steps: 14 + 20 = 34.
  return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
}

}  // namespace pelmora
