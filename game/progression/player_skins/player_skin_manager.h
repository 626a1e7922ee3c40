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

  /// Bound to the shop's button over the game: it takes the player to the skin spot.
  void OnClickOpenDialog();
  void SetPlace(PlayerSkinPlace& spot);

  Event<> OnChangePlayerSkin;

 private:
  void OnBound() override;
  void OnWake() override;

  Asset<PlayerSkinInfos> playerSkinInfos;
  Asset<PlayerSkinInfo> defaultPlayerSkinInfo;
  Ref<PlayerSkinDialog> playerSkinDialog;
  OptionalRef<Object> buttonObject;
  OptionalRef<PlayerSkinPlace> place;
  std::vector<SkinsData> playerSkinsData;
  int activePlayerSkinId = 0;

  BIND_FIELDS(playerSkinInfos, defaultPlayerSkinInfo, playerSkinDialog, buttonObject)
  BIND_METHODS(OnClickOpenDialog)
};

}  // namespace pelmora
