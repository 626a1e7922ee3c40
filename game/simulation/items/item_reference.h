#pragma once

#include "engine/motion/clip_player.h"
#include "engine/motion/tween.h"
#include "game/simulation/items/item_info.h"

namespace pelmora {

/// One bottle, coin or other good. It jumps from stack to stack, and is used up by playing its destroy clip.
class ItemReference : public Component {
 public:
  static constexpr float AnimationTime = 0.1f;  ///< Seconds for one move.

  Object& ItemTransform() const { return Self(); }

  /// Jumps to a point of its parent, after completing a jump that is under way. `onEnd` is called exactly once, whether
  /// the jump completes or is killed.
  engine::Tween JumpTo(Vec3 localPosition, Callback<> onEnd = nullptr);

  /// Shrinks away, calls back and returns to its pool.
  void DestroyAnimation(Callback<> onEnd = nullptr);
  void CreationAnimation(Callback<> onEnd = nullptr);

  /// For the events at the ends of the two clips.
  void OnEndDestroyAnimation();
  void OnEndCreationItemAnimation();

  Ref<Object> itemCenter;  ///< The visible child, which a swaying stack tilts.
  Asset<ItemInfo> itemInfo;
  bool IsJumping = false;
  Event<ItemReference&> OnDeActive;

 private:
  void EndJump();

  Ref<engine::ClipPlayer> itemAnimation;
  Asset<engine::Clip> destroy;
  Asset<engine::Clip> creation;

  Callback<> OnEndDestroyItemAnimationEvent;
  Callback<> OnEndCreationItemAnimationEvent;
  Callback<> onEndJump;
  engine::Tween jumpTween;

  BIND_FIELDS(itemCenter, itemInfo, itemAnimation, destroy, creation)
  BIND_METHODS(OnEndDestroyAnimation, OnEndCreationItemAnimation)
};

}  // namespace pelmora
