#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

class Input;
class PointerCollider;
class World;

/// What a tap would land on.
struct Hit {
  Ref<Object> object;
  Ref<PointerListener> listener;  ///< Empty when the object only blocks, or cannot be used now.
};

/// The service that hands the pointer to the topmost widget under it, or else to the nearest collider of the world.
class PointerRouter : public Tracked {
 public:
  explicit PointerRouter(World& world);

  Hit HitTest(Vec2 pixel) const;

  /// Raised at every press, before its target hears of it.
  Event<const Hit&> OnPress;

 private:
  friend class PointerCollider;

  void Press();
  void Move();
  void Release();
  void Lose();
  void Scroll(float notches);
  void Hover(const Hit& hit);
  void OfferDrag(Vec2 way);

  Input& input;
  std::vector<PointerCollider*> colliders;
  Hit pressed;
  Ref<PointerListener> hovered;
  Vec2 pressedAt{0, 0};
  bool isDragging = false;
};

}  // namespace engine
