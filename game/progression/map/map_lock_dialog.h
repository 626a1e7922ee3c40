#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class MapItemsController;

/// Tells that a place on the map is still locked, or that its city is still to come.
class MapLockDialog : public Component {
 public:
  void Open();
  void OnClickCloseDialog();

  Ref<MapItemsController> mapItemsController;  ///< Handed over by the controller when it wakes.

 private:
  BIND_METHODS(Open, OnClickCloseDialog)
};

}  // namespace pelmora
