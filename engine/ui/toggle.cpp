/*
 * Keeps a toggle's state, the objects that show it and its group in step. Change does the work,
 * and returns at once when the state is already the wanted one.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::OnBound() {
  Pressable::OnBound();
  if (!on || !group) return;
  if (group->chosen) throw DataError("another toggle of its group is on already; switch one off");
  group->chosen = *this;
}

void Toggle::OnWake() {
  Pressable::OnWake();
  Show();
}

void Toggle::OnTap() { SetOn(!on || group); }

void Toggle::Change(bool state, bool tells) {
  if (std::exchange(on, state) == state) return;
  if (group && on) {
    // `chosen` names this toggle before the other one switches off, so the other does not clear
    // it.
    if (const Ref<Toggle> other = std::exchange(group->chosen, *this)) other->Change(false, tells);
  } else if (group && group->chosen.Get() == this) {
    group->chosen = nullptr;
  }
  Show();
  if (!tells) return;
  changed.Invoke(state ? 1.0 : 0.0);
  OnChanged.Raise(state);
}

void Toggle::Show() {
  for (const Ref<Object>& object : whenOn) object->SetActive(on);
  for (const Ref<Object>& object : whenOff) object->SetActive(!on);
}

}  // namespace engine
