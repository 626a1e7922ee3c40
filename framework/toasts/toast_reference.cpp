/*
 * Moves the view last among its siblings and replays its animation, whose end switches the object
 * off again.
 */
#include "framework/toasts/toast_reference.h"

namespace pelmora {

void ToastReference::Play() {
  Self().SetSiblingIndex(Self().Parent()->ChildCount() - 1);
  Self().SetActive(true);
  animation->Stop();
  animation->Sample(0);
  animation->Play();
}

void ToastReference::OnWake() {
  animation->OnFinished.Add(this, [this] { Self().SetActive(false); });
}

}  // namespace pelmora
