#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

enum class ClickType { ClickDown, ClickUp, ClickDrag, ClickExit, ClickEnter };

/// Passes on, as one event, all that the pointer does to the PointerCollider of its object.
class ClickColliderEventController : public Component {
 public:
  Event<ClickType> OnClick;

 private:
  void OnBound() override;
  void Forward(Event<>& event, ClickType type);
};

}  // namespace pelmora
