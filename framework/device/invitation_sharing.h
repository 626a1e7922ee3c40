#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// A share button for the invitation with the player's referral code. While the share sheet is up, further taps do
/// nothing; it is taken to be up until the game has the focus again.
class InvitationSharing : public Component {
 public:
  void OnClickShareText();

  bool IsProcessing() const { return isProcessing; }

 protected:
  static std::string ReferralCode();
  static std::string GamePageAddress();

 private:
  virtual void Share() = 0;

  void OnPause(bool paused) override { isFocus = !paused; }
  void OnDisable() override { isProcessing = false; }
  Routine WaitForFocus();

  bool isFocus = true;
  bool isProcessing = false;

  BIND_METHODS(OnClickShareText)
};

/// Hands the invitation to the system's chooser.
class NativeAndroidTextSharing : public InvitationSharing {
 public:
  static std::string Text();

 private:
  void Share() override;
};

/// Hands the invitation, headed by its title, to the share sheet of its own.
class ShareHandle : public InvitationSharing {
 public:
  static std::string Text();

 private:
  void Share() override;
};

}  // namespace pelmora
