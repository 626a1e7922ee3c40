#pragma once

#include "game/progression/player_skins/player_skin_info.h"

namespace pelmora {

class PlayerSkinDialog;
class PlayerSkinPlace;

/// Keeps which skins the player owns and wears, in all cities alike, and dresses the player.
class PlayerSkinManager : public Component {
 public:
  /// The worn skin's bonus to that power.
  float GetSkinPower(UpgradeType upgradeType) const;

  Asset<PlayerSkinInfo> GetActiveSkin() const { return GetSkinInfo(activePlayerSkinId); }

  /// Empty, or null, for an unknown id.
  Asset<PlayerSkinInfo> GetSkinInfo(int id) const;
  const SkinsData* GetSkinData(int id) const;

  /// Owns the skin, wears it and saves.
  void SetPLayerSkin(int id);

  /// The same, and tells the listeners.
  void ChangePlayerSkin(int id);

  /// Saved only when a skin is next put on.
  void PurchasePlayerSkin(int id);

  /// Unlocks the skin shop's button for good.
  void SetMissionPlaceController();

  Ref<PlayerSkinDialog> GetDialog() const { return playerSkinDialog; }

  /// Bound to the shop's button over the game: it takes the player to the skin spot, or, in a city whose spot is not
  /// out yet, opens the shop where the player stands, for the skins go with the player from city to city.
  void OnClickOpenDialog();
  void SetPlace(PlayerSkinPlace& spot);

  Event<> OnChangePlayerSkin;

 private:
  void OnBound() override;
  void OnWake() override;

  /// Holds the player, sets the stand down beside it and opens the shop.
  void OpenBesideThePlayer();
  /// On the ground beside the player where the camera sees it, clear of walls where it can be.
  Vec3 StandPosition() const;
  void OnCloseDialog();

  Asset<PlayerSkinInfos> playerSkinInfos;
  Asset<PlayerSkinInfo> defaultPlayerSkinInfo;
  Ref<PlayerSkinDialog> playerSkinDialog;
  OptionalRef<Object> buttonObject;
  OptionalRef<Object> stand;     ///< Carried with the player: it shows the current skin where no spot stands.
  OptionalRef<Object> standTop;  ///< Where the skin's model stands on it.
  OptionalRef<PlayerSkinPlace> place;
  bool holdsPlayer = false;  ///< The shop was opened here, not by the spot, which lets the player go itself.
  std::vector<SkinsData> playerSkinsData;
  int activePlayerSkinId = 0;

  BIND_FIELDS(playerSkinInfos, defaultPlayerSkinInfo, playerSkinDialog, buttonObject, stand, standTop)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora
