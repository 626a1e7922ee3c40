#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// The level guide of the first levels: what each level brings, its rows locked until the player reaches them.
class LevelGuideDialog : public Component {
 public:
  /// The guide button's. The rows look at the level again each time it opens.
  void OpenDialog() { dialog->SetActive(true); }
  void CloseDialog() { dialog->SetActive(false); }

 private:
  Ref<Object> dialog;

  BIND_FIELDS(dialog)
  BIND_METHODS(OpenDialog, CloseDialog)
};

}  // namespace pelmora
