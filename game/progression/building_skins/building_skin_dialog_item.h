#pragma once

#include "framework/prices/price_slots.h"
#include "framework/progress/game_data.h"
#include "game/progression/building_skins/building_skin_info.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

class BuildingSkinDialog;

/// One skin of a building's level in its dialog: its bonuses, whether it is epic, and its prices.
class BuildingSkinDialogItem : public Component {
 public:
  struct SkinPowerItem {
    SkinPowerType skinPowerType = SkinPowerType::Speed;
    Ref<Object> parent;
    Ref<engine::Label> AmountText;

    BIND_FIELDS(skinPowerType, parent, AmountText)
  };

  void Refresh(const BuildingSkinInfo& info, const BuildingSkin& skin, int level);

  /// 0 buys with brand coins, 1 with gems; anything else chooses for nothing.
  void OnClickSetSkin(int index);
  void OnClickShowPreview();

  void SetDialog(BuildingSkinDialog& dialog);
  const BuildingSkinInfo* Info() const { return buildingSkinInfo; }

 private:
  Ref<engine::Image> icon;
  std::vector<SkinPowerItem> skinPowerItems;
  std::vector<Ref<Object>> epicObjects;
  std::vector<Ref<Object>> inUseObjects;  ///< Shown on the row of the look that the building wears now.
  std::vector<ProductCostReference> productCostReferences;
  Ref<engine::Label> startCountText;
  Ref<Object> vantrelButtonObject;
  OptionalRef<BuildingSkinDialog> buildingSkinDialog;
  const BuildingSkinInfo* buildingSkinInfo = nullptr;
  BuildingSkin buildingSkin;
  int buildingLevel = 0;

  BIND_FIELDS(icon, skinPowerItems, epicObjects, inUseObjects, productCostReferences, startCountText,
              vantrelButtonObject)
  BIND_METHODS(OnClickSetSkin, OnClickShowPreview)
};

}  // namespace pelmora
