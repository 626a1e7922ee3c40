#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class WarningGameRegisterDialog;
class WarningVantrelRegisterDialog;

/// Tells how far the player has registered, in the game and on the payment platform, which the wallet button and the
/// missions need.
class VantrelManager : public Component {
 public:
  /// `registerState`: 0 not registered in the game, 1 registered there only, 2 on the platform too. True for 2.
  /// With `dialog` and `vantrel` both set, a want opens the warning that leads on.
  bool CheckFullRegister(int& registerState, bool dialog, bool vantrel);
  void OnClickWallet();

 private:
  Ref<WarningVantrelRegisterDialog> warningVantrelRegisterDialog;
  Ref<WarningGameRegisterDialog> warningGameRegisterDialog;

  BIND_FIELDS(warningVantrelRegisterDialog, warningGameRegisterDialog)
  BIND_METHODS(OnClickWallet)
};

}  // namespace pelmora
