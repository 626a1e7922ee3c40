#pragma once

#include "framework/vocabulary.h"

namespace engine {
class ClipPlayer;
}

namespace pelmora {

class Player;

/// A dialog that a tutorial step shows; the step ends when it closes.
class TutorialDialog : public Component {
 public:
  virtual void Show();
  virtual void OnClickCloseDialog();

  /// Replaces every handler of OnCloseDialog.
  void SetAction(Callback<> action);

  bool IsOpen() const { return Self().IsActiveInScene(); }

  Event<> OnCloseDialog;

 private:
  BIND_METHODS(OnClickCloseDialog)
};

/// A tutorial dialog that holds the player still while it is read.
class BitcoinTutorialDialog : public TutorialDialog {
 public:
  void Show() override;
  void OnClickCloseDialog() override;

 private:
  void OnEnable() override;

  OptionalRef<engine::ClipPlayer> dialogAnimation;

  BIND_BASE(TutorialDialog)
  BIND_FIELDS(dialogAnimation)
};

/// Shows how to walk, and closes itself as soon as the player walks.
class PlayerMoveTutorial : public TutorialDialog {
 private:
  void OnWake() override;
  void OnFrame() override;

  OptionalRef<engine::ClipPlayer> tutorialAnimation;
  Ref<Player> player;

  BIND_BASE(TutorialDialog)
  BIND_FIELDS(tutorialAnimation)
};

}  // namespace pelmora
