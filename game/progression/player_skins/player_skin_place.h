#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

class BuildingPlaceController;
class PlayerEnterController;
class PlayerSkinDialog;

/// The pad that opens the skin shop. It and the shop's button come out once its building stands.
class PlayerSkinPlace : public Component {
 public:
  /// Takes the player onto the pad, which opens the shop. False while the pad is not out.
  bool Visit();

 private:
  void OnWake() override;

  void Activate();
  void OnChangeState(bool isPlayerInside);
  /// Opens the shop with its skin on this spot's stand, and holds the player there.
  void Open();
  void OnCloseDialog();

  Ref<BuildingPlaceController> buildingPlaceController;
  Ref<PlayerEnterController> playerEnterController;
  Ref<Object> pad;    ///< Hidden until the shop is unlocked.
  Ref<Object> stand;  ///< Shows the current skin while the shop is open.
  Ref<PlayerSkinDialog> dialog;

  BIND_FIELDS(buildingPlaceController, playerEnterController, pad, stand)
};

}  // namespace pelmora
