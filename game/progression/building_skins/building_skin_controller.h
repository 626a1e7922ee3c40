#pragma once

#include "framework/progress/game_data.h"
#include "game/progression/building_skins/building_skin_info.h"

namespace pelmora {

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

  void SetSkin();
  void ShowChange();

  std::vector<BuildingSkins> savedSkins;
  int currentIndex = 0;

  BIND_FIELDS(BuildingSkinItemLists)
};

}  // namespace pelmora
