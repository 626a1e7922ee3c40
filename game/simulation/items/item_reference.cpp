/*
 * Runs an item's jumps and its two clips, and holds a callback for each until its end arrives. A
 * callback is taken out of its field before it is called, so one that starts another jump or clip
 * can store a new callback there without it being wiped afterwards.
 */
#include "game/simulation/items/item_reference.h"

namespace pelmora {

namespace tween = engine::tween;

namespace {

constexpr float kJumpHeight = 1;

}  // namespace

engine::Tween ItemReference::JumpTo(Vec3 localPosition, Callback<> onEnd) {
  // The end callback may itself start a jump.
  while (jumpTween.IsRunning()) jumpTween.Complete();

  IsJumping = true;
  onEndJump = std::move(onEnd);
  jumpTween = tween::LocalJump(Self(), localPosition, kJumpHeight, 1, AnimationTime);
  jumpTween.OnEnd({this, &ItemReference::EndJump});

  // The stack that it leaves may be in the middle of tilting it.
  tween::KillAll(*itemCenter);
  itemCenter->SetLocalRotation(engine::kUnturned);
  Self().SetLocalRotation(engine::kUnturned);
  Self().SetLocalScale(kOne);
  return jumpTween;
}

void ItemReference::EndJump() {
  IsJumping = false;
  std::exchange(onEndJump, nullptr)();
}

void ItemReference::DestroyAnimation(Callback<> onEnd) {
  OnEndDestroyItemAnimationEvent = std::move(onEnd);
  itemAnimation->Play(destroy);
}

void ItemReference::CreationAnimation(Callback<> onEnd) {
  OnEndCreationItemAnimationEvent = std::move(onEnd);
  itemAnimation->Play(creation);
}

void ItemReference::OnEndDestroyAnimation() {
  std::exchange(OnEndDestroyItemAnimationEvent, nullptr)();
  // Raised last, because ItemsManager answers by switching the item off and queueing it for reuse.
  OnDeActive.Raise(*this);
}

void ItemReference::OnEndCreationItemAnimation() { std::exchange(OnEndCreationItemAnimationEvent, nullptr)(); }

}  // namespace pelmora
