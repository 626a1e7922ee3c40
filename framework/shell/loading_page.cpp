/*
 * Runs the overlay by starting clips, whose own callbacks start and stop the picture and raise the
 * two events.
 */
#include "framework/shell/loading_page.h"

#include "engine/motion/clip_player.h"
#include "engine/ui/vector_image.h"

namespace pelmora {

void LoadingPage::Show() {
  overlayObject->SetActive(true);
  currentAnimation->Play(showAnimationClip);
}

void LoadingPage::Hide() { currentAnimation->Play(hideAnimationClip); }

void LoadingPage::HideFromShown() {
  overlayObject->SetActive(true);
  // Called directly, since the show clip does not run on this path.
  OnPlay();
  Hide();
}

void LoadingPage::OnPlay() {
  animatedImage->Self().SetActive(true);
  animatedImage->Play();
}

void LoadingPage::OnEndShow() { OnShowLoadingPageEvent.Raise(); }

void LoadingPage::OnEndHide() {
  animatedImage->Stop();
  OnHideLoadingPageEvent.Raise();
  overlayObject->SetActive(false);
}

}  // namespace pelmora
