/*
 * Shows the skins offered at a building's current level as a list of reused rows and carries a
 * choice through payment, saving and closing. Show fills the rows, whose clicks come back through
 * ShowPreview or CheckSelectedSkin; a choice that must be paid for waits on the shop's answer, and
 * the others go straight to SetSkin. The flag previewSelected links the two paths: it is set while
 * a skin is only being tried on, and tells Close to put the active look back. The building passed
 * to Show must have a skin controller, and Show must come before the other actions, since they
 * work on the building it stored.
 */
#include "game/progression/building_skins/building_skin_dialog.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "framework/device/analytics_manager.h"
#include "framework/device/vibration_manager.h"
#include "framework/progress/game_data_loader.h"
#include "framework/registry/service_locator.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/progression/building_skins/building_skin_dialog_item.h"
#include "game/progression/buildings/building_place_controller.h"
#include "game/progression/shop/not_enough_item_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {}  // namespace

void BuildingSkinDialog::OnWake() { dialogObject->SetActive(false); }

void BuildingSkinDialog::Show(BuildingPlaceController& building) {
  currentBuildingPlaceController = building;
  previewSelected = false;
  const BuildingSkinController& skins = *building.buildingSkinController;
  const int level = building.Level();
  levelIndexText->SetText(fmt::format("{}", level + 1));
  const auto& offered = skins.LevelItems(level).BuildingSkinItems;
  // The saved list is read at the nearest level it has: with 3 saved levels, level 3 reads entry 2
  // and level -1 reads entry 0.
  const auto& saved = At(skins.BuildingSkinsArray(), std::clamp(level, 0, Count(skins.BuildingSkinsArray()) - 1));
  // Rows are only ever added. A level that offers fewer skins than an earlier one leaves the
  // surplus rows switched off by the loop below.
  while (Count(buildingSkinDialogItems) < Count(offered)) {
    auto& row = rowTemplate.Create(*buildingSkinItemParent).Get<BuildingSkinDialogItem>();
    row.SetDialog(*this);
    row.Self().name = fmt::format("Skin {}", Count(buildingSkinDialogItems) + 1);  // Rows are told apart by name.
    buildingSkinDialogItems.push_back(row);
  }
  for (int i = 0; i < Count(buildingSkinDialogItems); ++i) {
    BuildingSkinDialogItem& row = *buildingSkinDialogItems[i];
    row.Self().SetActive(i < Count(offered));
    // Offered and saved skins are matched by position, so both lists must keep the same order.
    if (i < Count(offered)) row.Refresh(*offered[i].buildingSkinInfo, At(saved.buildingSkins, i), level);
  }
  dialogObject->SetActive(true);
}

void BuildingSkinDialog::Redraw() {
  if (!IsOpen()) return;
  const bool isPreviewing = previewSelected;
  // Show clears previewSelected, which is why the flag is kept aside before this call.
  Show(*currentBuildingPlaceController);
  previewSelected = isPreviewing;  // The preview still shows, and closing must still put the chosen look back.
}

int BuildingSkinDialog::ShownRows() const {
  return static_cast<int>(
      std::ranges::count_if(buildingSkinDialogItems, [](const auto& row) { return row->Self().IsActive(); }));
}

void BuildingSkinDialog::CheckSelectedSkin(const BuildingSkinInfo& info, CostType costType, int cost) {
  BuildingSkinController& skins = *currentBuildingPlaceController->buildingSkinController;
  const BuildingSkin* saved = skins.GetBuildingSkin(info);
  if (!info.Epic || (saved && saved->purchased)) return SetSkin(info);
  // The callback holds info by reference while the shop works, so callers must pass an entry that
  // outlives the payment, not a temporary.
  const auto paid = [this, &info, costType, cost] {
    if (costType != CostType::VantrelCoin && costType != CostType::Gem) return SetSkin(info);
    Bought(info, costType, cost);
  };
  const auto short_ = [this, costType] {
    // The rows are redrawn before the other dialog opens, so the price colours behind it match the
    // present balance.
    Redraw();
    Locate<NotEnoughItem_Dialog>()->Open(costType, {this, &BuildingSkinDialog::OnClickClose});
  };
  // Whatever the server's reason, what the dialog showed may no longer hold: the balances, for one.
  const auto refused = [this](int) { Redraw(); };
  Locate<ShopManager>()->Pay({costType, cost}, "building_skin",
                             fmt::format("{}", currentBuildingPlaceController->Level()), {this, paid}, {this, short_},
                             {this, refused});
}

void BuildingSkinDialog::Bought(const BuildingSkinInfo& info, CostType costType, int cost) {
  // Read before SetSkin, which closes the dialog and runs its listeners. The report counts levels
  // from 0, so the level labelled 1 on the dialog is sent as Level_0.
  const int level = currentBuildingPlaceController->Level();
  SetSkin(info);
  const auto currency = costType == CostType::Gem ? ResourceCurrency::Gem : ResourceCurrency::VantrelCoin;
  AnalyticsManager::instance->ResourcesStatus(false, currency, cost, ResourceType::BuildingSkin,
                                              fmt::format("Level_{}", level));
}

void BuildingSkinDialog::SetSkin(const BuildingSkinInfo& info) {
  // It must be cleared before Close, which would otherwise call ShowActive as if the player had
  // only looked.
  previewSelected = false;  // The chosen skin is the one shown now.
  currentBuildingPlaceController->buildingSkinController->Refresh(info);
  // Saved at once with its price, which the server may already have taken: a crash must not lose the look.
  GameDataLoader::current->SaveData();
  VibrationManager::Current->Vibration(HapticType::MediumImpact);
  // The shop may answer after the player has closed the dialog; closing again would raise
  // OnCloseDialog a second time.
  if (IsOpen()) Close();
}

void BuildingSkinDialog::ShowPreview(const BuildingSkinInfo& info) {
  previewSelected = true;
  currentBuildingPlaceController->buildingSkinController->ShowPreview(info);
}

void BuildingSkinDialog::OnClickClose() { Close(); }

void BuildingSkinDialog::Close() {
  // The flag is cleared as it is read, so however many skins were previewed, the active look is
  // put back once.
  if (std::exchange(previewSelected, false)) currentBuildingPlaceController->buildingSkinController->ShowActive();
  for (const Ref<BuildingSkinDialogItem>& row : buildingSkinDialogItems) row->Self().SetActive(false);
  dialogObject->SetActive(false);
  // Raised last, so that listeners already find the dialog closed and its rows hidden.
  OnCloseDialog.Raise();
}

}  // namespace pelmora
