#pragma once

#include "framework/prices/product_cost.h"
#include "game/progression/building_skins/building_skin_info.h"

namespace engine {
class Label;
}

namespace pelmora {

class BuildingPlaceController;
class BuildingSkinDialogItem;

/// Lists the skins that a building's level offers, shows one on the building for a look, and chooses or buys one.
class BuildingSkinDialog : public Component {
 public:
  void Show(BuildingPlaceController& building);
  bool IsOpen() const { return dialogObject->IsActive(); }

  void CheckSelectedSkin(const BuildingSkinInfo& info, CostType costType, int cost);
  void SetSkin(const BuildingSkinInfo& info);
  void OnClickClose();

  /// Shows the skin on the building without choosing it; closing the dialog puts the chosen one back.
  void ShowPreview(const BuildingSkinInfo& info);

  int ShownRows() const;

  Event<> OnCloseDialog;

 private:
  void OnWake() override;

  void Bought(const BuildingSkinInfo& info, CostType costType, int cost);
  /// Shows the open dialog again as things are now.
  void Redraw();
  void Close();

  Template rowTemplate;
  Ref<Object> buildingSkinItemParent;
  Ref<Object> dialogObject;
  Ref<engine::Label> levelIndexText;
  std::vector<Ref<BuildingSkinDialogItem>> buildingSkinDialogItems;
  OptionalRef<BuildingPlaceController> currentBuildingPlaceController;
  bool previewSelected = false;

  BIND_FIELDS(rowTemplate, buildingSkinItemParent, dialogObject, levelIndexText)
  BIND_METHODS(OnClickClose)
};

}  // namespace pelmora
