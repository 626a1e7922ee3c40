#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class VantrelPlaceManager;

/// Explains the brand coins: how to earn them at this city's exchange spot, or, in a city without one, where to go.
class VantoCoinGuideDialog : public Component {
 public:
  void Initialize();
  void OpenDialog();
  void OnClickClose() { Self().SetActive(false); }

 private:
  Ref<Object> mainGuideDialog;
  Ref<Object> subGuideDialog;
  Ref<VantrelPlaceManager> vantrelPlaceManager;
  bool initialized = false;

  BIND_FIELDS(mainGuideDialog, subGuideDialog)
  BIND_METHODS(OpenDialog, OnClickClose)
};

}  // namespace pelmora
