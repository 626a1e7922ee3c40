#pragma once

#include "game/simulation/items/position_controller.h"

namespace pelmora {

/// Slots that the designer places by hand. The storage's capacity must not exceed their number.
class ManualPosition : public PositionController {
 public:
  /// The slots of one skin.
  struct Position {
    std::vector<Ref<Object>> positions;

    BIND_FIELDS(positions)
  };

  const Position& GetCurrentPosition() const;
  Vec3 GetPosition(int index) const override { return GetPositionTransform(index).LocalPosition(); }
  Object& GetPositionTransform(int index) const override { return *At(GetCurrentPosition().positions, index); }

 private:
  void OnBound() override;

  std::vector<Position> positions;

  BIND_BASE(PositionController)
  BIND_FIELDS(positions)
};

}  // namespace pelmora
