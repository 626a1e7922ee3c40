#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The terms that a new player of the server-bound edition agrees to before an account is made. Agreeing needs the
/// tick; without it the dialog points at the box.
class RulesAndRegulationsDialog : public Component {
 public:
  void OpenDialog();
  void OnClickCheckBox();
  void OnClickOpenRR();
  void OnClickAgreeRR();

  Event<> OnAgreeRR;

 private:
  Ref<Object> dialog;
  Ref<Object> tickTrue;   ///< The tick in the box.
  Ref<Object> errorHint;  ///< Asks for the tick.
  bool agree = false;

  BIND_FIELDS(dialog, tickTrue, errorHint)
  BIND_METHODS(OpenDialog, OnClickCheckBox, OnClickOpenRR, OnClickAgreeRR)
};

}  // namespace pelmora
