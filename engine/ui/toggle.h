#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle;

/// Of the toggles that name it, only one is on, and a tap does not switch that one off: tabs, or a choice.
class ToggleGroup : public Component {
 public:
  /// Empty while none is on.
  Ref<Toggle> Chosen() const { return chosen; }

 private:
  friend class Toggle;

  Ref<Toggle> chosen;
};

/// A switch. It shows its state by switching objects on and off.
class Toggle : public Pressable {
 public:
  Actions changed;  ///< With the new state.
  Event<bool> OnChanged;

  bool IsOn() const { return on; }
  void SetOn(bool state) { Change(state, true); }

  /// Tells nobody.
  void SetOnSilently(bool state) { Change(state, false); }

  const Actions* BoundActions() const override { return &changed; }

 private:
  void OnBound() override;
  void OnWake() override;
  void OnTap() override;
  void Change(bool state, bool tells);
  void Show();

  bool on = false;
  OptionalRef<ToggleGroup> group;
  std::vector<Ref<Object>> whenOn, whenOff;

  BIND_BASE(Pressable)
  BIND_FIELDS(on, group, whenOn, whenOff, changed)
  BIND_METHODS(SetOn)
};

}  // namespace engine
