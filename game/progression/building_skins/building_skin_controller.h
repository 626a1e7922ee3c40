#pragma once

#include "framework/progress/game_data.h"
#include "game/progression/building_skins/building_skin_info.h"

namespace pelmora {

class BuildingPlaceController;
class BuildingSkinManager;
class IDifficultCustomerController;
class ItemOccurrence;
class PlayerEnterController;

/// A building's catalogue of skins, level by level. It shows the active one's model.
class BuildingSkinController : public Component {
 public:
  struct BuildingSkinItem {
    Ref<Object> model;
    Asset<BuildingSkinInfo> buildingSkinInfo;

    BIND_FIELDS(model, buildingSkinInfo)
  };

  /// The skins of one level.
  struct BuildingSkinItemList {
    std::vector<BuildingSkinItem> BuildingSkinItems;

    BIND_FIELDS(BuildingSkinItems)
  };

  /// Takes the saved list when the city loads.
  void Initialize(const std::vector<BuildingSkins>& skins);

  /// Takes a list that has changed.
  void Refresh(const std::vector<BuildingSkins>& skins);

  /// Chooses a skin, which counts as bought from then on.
  void Refresh(const BuildingSkinInfo& info);

  /// Null when the saved list has no such skin.
  const BuildingSkin* GetBuildingSkin(const BuildingSkinInfo& info) const;

  /// A saved list brought into the catalogue's shape. Skins that are still offered keep their state, wherever they
  /// have moved.
  std::vector<BuildingSkins> Reconciled(const std::vector<BuildingSkins>& saved) const;

  /// True while the player may not choose: the building is not built, its level offers one skin, it has broken down
  /// or a difficult customer is at it.
  bool CanNotEditSkin() const;

  /// The building's level, or the last one that the catalogue has, and its offered skins.
  const BuildingSkinItemList& LevelItems(int level) const;

  /// Shows a skin's model without choosing it; the chosen one comes back with ShowActive.
  void ShowPreview(const BuildingSkinInfo& info);
  void ShowActive();

  OptionalRef<pelmora::BuildingPlaceController> Building() const { return buildingPlaceController; }

  /// Skins are numbered across the levels; see per_skin.h.
  int CurrentBuildingSkinIndex() const { return currentIndex; }
  int SkinCount() const;
  const BuildingSkinItem& CurrentBuildingSkinItem() const;
  const std::vector<BuildingSkins>& BuildingSkinsArray() const { return savedSkins; }

  std::vector<BuildingSkinItemList> BuildingSkinItemLists;

  Event<> OnSetSkin;         ///< The shown skin has changed.
  Event<> OnChangeSkinData;  ///< The saved list has changed.

 private:
  void OnBound() override;
  void OnWake() override;

  void OnChangeState(bool isPlayerInside);
  void OnOccur();
  void OnOccurrencePassed();

  void SetSkin();
  void ShowChange();

  OptionalRef<Object> difficultCustomerControllerObject;
  IDifficultCustomerController* difficultCustomerController = nullptr;
  OptionalRef<ItemOccurrence> itemOccurrence;
  OptionalRef<pelmora::BuildingPlaceController> buildingPlaceController;  ///< By default the nearest above it.
  OptionalRef<PlayerEnterController> playerEnterController;               ///< Where the player may change the look.
  OptionalRef<BuildingSkinManager> buildingSkinManager;
  std::vector<BuildingSkins> savedSkins;
  int currentIndex = 0;

  BIND_FIELDS(difficultCustomerControllerObject, itemOccurrence, buildingPlaceController, playerEnterController,
              BuildingSkinItemLists)
};

}  // namespace pelmora
