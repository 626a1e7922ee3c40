#include "game/path_finding/grid_creator.h"

namespace pelmora {

Ref<GridCreator> GridCreator::current;

void GridCreator::OnWake() {
  current = *this;
  if (!gridTransform) gridTransform = Self();
}

void GridCreator::OnDestroy() {
  if (current == this) current = {};
}

void GridCreator::GridInitialize() {
  // The grid is laid out round the world's origin, wherever its object stands.
  grid = std::make_unique<Grid>(GridSize * NodeDiameter, NodeDiameter, kZero);
}

}  // namespace pelmora
