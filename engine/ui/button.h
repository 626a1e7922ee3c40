#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Calls what the data has bound to `click`, and then what code has added to OnClick, when it is tapped.
class Button : public Pressable {
 public:
  Actions click;
  Event<> OnClick;

  const Actions* BoundActions() const override { return &click; }

 private:
  void OnTap() override {
    click.Invoke();
    OnClick.Raise();
  }

  BIND_BASE(Pressable)
  BIND_FIELDS(click)
};

}  // namespace engine
