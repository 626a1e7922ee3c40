/*
 * Opens and closes tutorial dialogs by switching their object on and off, with OnCloseDialog
 * telling the waiting step that it may end. The walking lesson closes itself through the same path
 * as a click.
 */
#include "game/progression/tutorial/tutorial_dialog.h"

#include "engine/motion/clip_player.h"
#include "framework/registry/service_locator.h"
#include "game/simulation/player/player.h"

namespace pelmora {

void TutorialDialog::Show() { Self().SetActive(true); }

void TutorialDialog::OnClickCloseDialog() {
  // Handlers run while the dialog is still active.
  OnCloseDialog.Raise();
  Self().SetActive(false);
}

void TutorialDialog::SetAction(Callback<> action) {
  OnCloseDialog.Clear();
  OnCloseDialog.Add(std::move(action));
}

void BitcoinTutorialDialog::Show() {
  Locate<Player>()->ForceTask(true);
  TutorialDialog::Show();
}

void BitcoinTutorialDialog::OnClickCloseDialog() {
  // The player is released before the close handlers run.
  Locate<Player>()->ForceTask(false);
  TutorialDialog::OnClickCloseDialog();
}

void BitcoinTutorialDialog::OnEnable() {
  if (dialogAnimation) dialogAnimation->Play();
}

void PlayerMoveTutorial::OnWake() {
  player = Locate<Player>();
  if (tutorialAnimation) tutorialAnimation->Play();
}

void PlayerMoveTutorial::OnFrame() {
  if (player->IsMoving) OnClickCloseDialog();
}

}  // namespace pelmora
