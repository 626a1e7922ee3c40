#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlaceController;
class Player;
class PlayerEnterController;

/// A spot of the region-bound edition inside a building place, which opens its feature's dialog: once the building
/// stands, stepping onto it freezes the player and opens the dialog, `onObject` shows while the player is inside, and
/// the player walks again when the dialog closes or cannot open. In the other edition it switches itself off. The
/// mission, prize and lottery spots are each one of these.
class OnlineSpot : public Component {
 protected:
  /// The building stands: tell the feature's manager of this spot, and have DialogState follow its dialog.
  virtual void Activated() = 0;

  /// The player has stepped on and is frozen. `failed` frees them when the dialog cannot open.
  virtual void OpenDialog(Callback<> failed) = 0;

  /// The feature's dialog has opened or closed: a player on the spot is frozen while it is open.
  void DialogState(bool open);

  Ref<Player> Walker() const { return player; }

  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<PlayerEnterController> playerEnterController;
  Ref<Object> onObject;

 private:
  void OnEnable() override;
  void OnWake() override;
  void OnFirstRun() override;
  void OnChangeState(bool playerEnter);

  Ref<Player> player;

  BIND_FIELDS(buildingPlaceController, playerEnterController, onObject)
};

}  // namespace pelmora
