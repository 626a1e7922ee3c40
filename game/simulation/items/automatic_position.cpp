/*
 * Computes slots as a centred grid filled along x, then z, then upward, and moves the items of a
 * bobbing stack around those slots. Each frame the items ease toward a target that trails while
 * the player moves and sways while it stands. When the player stops, a wobble in three steps takes
 * over, and the frame motion pauses until it ends. Offsets grow with the square of the index, so
 * the item at index 0 is aimed at its plain slot.
 */
#include "game/simulation/items/automatic_position.h"

#include <cmath>

#include "framework/registry/service_locator.h"
#include "game/simulation/items/item_reference.h"
#include "game/simulation/player/player.h"

namespace pelmora {

namespace tween = engine::tween;

namespace {

constexpr float kFollowRate = 10;  ///< How quickly a carried item closes on where it should be, in shares a second.
constexpr float kWobbleSeconds = 0.05f;

/// The higher an item lies, the more it moves.
float Weight(int index) { return static_cast<float>(index) * static_cast<float>(index); }

// Holds back the squared Weight in tall stacks: the top of 4 items gets 6 * 9 = 54, and the top of
// 9 gets 1 * 64 = 64 rather than 384.
float SwayFactor(int itemCount) {
  if (itemCount <= 4) return 6;
  return itemCount <= 8 ? 4 : 1;
}

// Spreads the places evenly about zero: three places 0.5 apart give -0.5, 0 and 0.5, and two give
// -0.25 and 0.25.
float Centred(int place, int places, float distance) {
  return distance * (static_cast<float>(place) - static_cast<float>(places - 1) / 2);
}

void TweenItem(ItemReference& item, Vec3 position, float tilt, float moveSeconds) {
  // Tweens left from the swing before would pull against the new ones. This also ends a jump under
  // way, whose end callback still runs.
  tween::KillAll(item.Self());
  tween::KillAll(*item.itemCenter);
  tween::LocalRotate(*item.itemCenter, engine::FromEuler({tilt, 0, 0}), kWobbleSeconds);
  tween::LocalMove(item.Self(), position, moveSeconds);
}

}  // namespace

void AutomaticPosition::OnBound() {
  PositionController::OnBound();
  // GetItemStackPosition divides by both, so neither may be zero.
  if (xMax < 1 || zMax < 1) throw std::invalid_argument("xMax and zMax must be at least 1");
}

void AutomaticPosition::OnWake() {
  // A stack that stands still needs no frames.
  if (!hasBobbingEffect) return SetEnabled(false);
  player = Locate<Player>();
}

void AutomaticPosition::OnFirstRun() {
  if (hasBobbingEffect) player->OnPlayerStopsMoving.Add(this, &AutomaticPosition::OnPlayerStopsMoving);
}

// With xMax 2 and zMax 3, index 7 is in row 3 overall, which is the first row of layer 1, and in
// column 1.
Vec3 AutomaticPosition::GetItemStackPosition(int index) const {
  const int row = index / xMax;
  const int layer = row / zMax;
  return {Centred(index % xMax, xMax, xDistance), itemSize * static_cast<float>(layer),
          Centred(row % zMax, zMax, zDistance)};
}

Vec3 AutomaticPosition::GetPosition(int index) const {
  // The player is looked up only for a bobbing stack, so any other returns the plain slot.
  const bool isSwaying = player && player->CurrentPowerMoveSpeed == 0;
  return GetItemStackPosition(index) + (isSwaying ? StandingSway() * Weight(index) : kZero);
}

Object& AutomaticPosition::GetPositionTransform(int) const {
  throw InvalidOperation("AutomaticPosition does not implement GetPositionTransform");
}

Vec3 AutomaticPosition::StandingSway() const {
  const double now = Time().Now();
  return {_swayXAmount * std::cos(now * swayXSpeed), bobbingHeight * std::sin(now * bobbingSpeed),
          _swayZAmount * std::cos(now * swayZSpeed)};
}

void AutomaticPosition::OnFrame() {
  if (!hasBobbingEffect || stopWobble.IsRunning()) return;
  const Object& stack = ParentItem();
  if (stack.ChildCount() == 0) return;

  _swayXAmount = swayXAmount * SwayFactor(stack.ChildCount());
  _swayZAmount = swayZAmount * SwayFactor(stack.ChildCount());
  for (int i = 0; i < stack.ChildCount(); ++i) Sway(stack.Child(i).Get<ItemReference>(), i);
}

void AutomaticPosition::Sway(ItemReference& item, int index) {
  const float size = item.itemInfo->Size;
  const float power = player->CurrentPowerMoveSpeed;
  const Vec3 trailing = -(kForward + kUp * size) * (power * movingCurveAmount);
  const Vec3 target = GetItemStackPosition(index) + (power != 0 ? trailing : StandingSway()) * (size * Weight(index));

  // The clamp makes a frame longer than 0.1 seconds land on the target instead of overshooting it.
  const Vec3 at = Lerp(item.Self().LocalPosition(), target, Clamp01(Time().Delta() * kFollowRate));
  item.Self().SetLocalPosition(at);
  if (item.IsJumping) return;

  // Twice the angle from the foot of the stack is the slope of its arc.
  item.itemCenter->SetLocalEuler(
      {2 * engine::Degrees(std::atan2(at.z, at.y)), 0, -2 * engine::Degrees(std::atan2(at.x, at.y))});
}

void AutomaticPosition::OnPlayerStopsMoving() {
  if (ParentItem().ChildCount() == 0) return;
  stopWobble.Stop();
  stopWobble = Start(StopWobble());
}

// Takes 0.1 seconds in all: 0.05 forward, then 0.025 each for the swing back and the settling. The
// last wait keeps OnFrame from moving the items before the settling tweens are done.
Routine AutomaticPosition::StopWobble() {
  SwingForward();
  co_await Seconds(kWobbleSeconds);
  SwingBack();
  co_await Seconds(kWobbleSeconds / 2);
  Settle();
  co_await Seconds(kWobbleSeconds / 2);
}

Vec3 AutomaticPosition::SwungPosition(const ItemReference& item, int index, float lean) const {
  const float sag = item.itemInfo->Size * movingCurveAmount * player->CurrentPowerMoveSpeed;
  return GetItemStackPosition(index) + (kForward * lean - kUp * sag) * Weight(index);
}

void AutomaticPosition::SwingForward() {
  for (int i = 0; i < ParentItem().ChildCount(); ++i) {
    auto& item = ParentItem().Child(i).Get<ItemReference>();
    const Vec3 target = SwungPosition(item, i, stopMovingCurveAmount);
    TweenItem(item, target, engine::AngleBetween(GetItemStackPosition(i), target), kWobbleSeconds);
  }
}

void AutomaticPosition::SwingBack() {
  for (int i = 0; i < ParentItem().ChildCount(); ++i) {
    auto& item = ParentItem().Child(i).Get<ItemReference>();
    const Vec3 target = SwungPosition(item, i, -stopMovingCurveAmount / 2);
    TweenItem(item, target, -engine::AngleBetween(item.Self().LocalPosition(), target), kWobbleSeconds / 2);
  }
}

void AutomaticPosition::Settle() {
  for (int i = 0; i < ParentItem().ChildCount(); ++i) {
    TweenItem(ParentItem().Child(i).Get<ItemReference>(), GetItemStackPosition(i), 0, kWobbleSeconds / 2);
  }
}

}  // namespace pelmora
