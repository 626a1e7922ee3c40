#pragma once

#include <memory>

#include "game/path_finding/grid.h"

namespace pelmora {

/// Builds the search grid over the city, in cells of one diameter. The city's characters walk on the navigation mesh,
/// so the game scene never asks for it; a developer's scene does.
class GridCreator : public Component {
 public:
  /// The one of the running scene, if any.
  static Ref<GridCreator> current;

  void GridInitialize();
  Grid* GetGrid() const { return grid.get(); }

  float NodeDiameter = 1;
  Vec2 GridSize{10, 10};  ///< In cells, across and along.

 private:
  void OnWake() override;
  void OnDestroy() override;

  OptionalRef<Object> gridTransform;  ///< The creator's own object when not set. Its turn does not change the layout.
  std::unique_ptr<Grid> grid;

  BIND_FIELDS(NodeDiameter, GridSize, gridTransform)
};

}  // namespace pelmora
