#pragma once

#include "game/simulation/items/position_controller.h"

namespace pelmora {

class ItemReference;
class Player;

/// Slots in a centred grid that grows upward in layers. The player's stack also leans, sways and wobbles.
class AutomaticPosition : public PositionController {
 public:
  /// The slots in one layer.
  int PositionCount() const override { return xMax * zMax; }
  Vec3 GetPosition(int index) const override;

  /// Not supported: it throws.
  Object& GetPositionTransform(int index) const override;

  /// The slot at rest.
  Vec3 GetItemStackPosition(int index) const;

 private:
  void OnBound() override;
  void OnWake() override;
  void OnFirstRun() override;
  void OnFrame() override;

  Vec3 StandingSway() const;
  void Sway(ItemReference& item, int index);

  void OnPlayerStopsMoving();
  Routine StopWobble();
  Vec3 SwungPosition(const ItemReference& item, int index, float lean) const;
  void SwingForward();
  void SwingBack();
  void Settle();

  int xMax = 1;  ///< Items in a row.
  int zMax = 1;  ///< Rows in a layer.
  float xDistance = 0.5f;
  float zDistance = 0.5f;

  bool hasBobbingEffect = false;  ///< For the player's stack only. The fields below shape that motion.
  float stopMovingCurveAmount = 0.03125f;
  float movingCurveAmount = 0.03125f;
  float bobbingHeight = 0.005f;
  float bobbingSpeed = 3;
  float swayXAmount = 0.005f;
  float swayXSpeed = 2;
  float swayZAmount = 0.005f;
  float swayZSpeed = 2;

  float _swayZAmount = 0;  ///< In effect: a short stack sways more.
  float _swayXAmount = 0;
  Ref<Player> player;
  RoutineHandle stopWobble;  ///< While it runs, the sway waits.

  BIND_BASE(PositionController)
  BIND_FIELDS(xMax, zMax, xDistance, zDistance, hasBobbingEffect, stopMovingCurveAmount, movingCurveAmount,
              bobbingHeight, bobbingSpeed, swayXAmount, swayXSpeed, swayZAmount, swayZSpeed)
};

}  // namespace pelmora
