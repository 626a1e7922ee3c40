/*
 * Fills one row of the skin dialog and turns its clicks into requests to that dialog. Refresh
 * remembers the skin and the level, and the click handlers later work from these, so the price
 * asked is computed from the same inputs as the price shown. The row neither pays nor saves: it
 * passes the skin, currency and cost on, and the dialog decides whether payment is needed.
 */
#include "game/progression/building_skins/building_skin_dialog_item.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "game/progression/building_skins/building_skin_dialog.h"
#include "game/progression/shop/shop_manager.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

// White marks a price that the shop says can be paid now, red one that it says cannot.
constexpr Color kWhiteText{1, 1, 1, 1};
constexpr Color kRedText{1, 0, 0, 1};

/// An epic skin's gem price grows with the building's level.
int GemPrice(int level) { return 3 * level; }

}  // namespace

// Called when the row is created; until then its clicks do nothing.
void BuildingSkinDialogItem::SetDialog(BuildingSkinDialog& dialog) { buildingSkinDialog = dialog; }

void BuildingSkinDialogItem::Refresh(const BuildingSkinInfo& info, const BuildingSkin& skin, int level) {
  // Only the address is kept, so the info must outlive the row's use of it.
  buildingSkinInfo = &info;
  buildingSkin = skin;
  buildingLevel = level;

  // The skin's list decides which lines are visible, not the size of the bonus. Shares become
  // whole percentages with the fraction cut off: 0.25 reads + 25% and 0.125 reads + 12%. Capacity
  // is a plain number, and a Worker line keeps the text it has.
  for (const SkinPowerItem& line : skinPowerItems) {
    line.parent->SetActive(std::ranges::find(info.SkinPowerTypes, line.skinPowerType) != info.SkinPowerTypes.end());
    if (line.skinPowerType == SkinPowerType::Speed)
      line.AmountText->SetText(fmt::format("+ {}%", int(info.Time * 100)));
    if (line.skinPowerType == SkinPowerType::Profit) {
      line.AmountText->SetText(fmt::format("+ {}%", int(info.Profit * 100)));
    }
    if (line.skinPowerType == SkinPowerType::Capacity) line.AmountText->SetText(fmt::format("+ {}", info.Capacity));
  }
  startCountText->SetText(fmt::format("+ {}", info.Epic ? 4 : 3));
  if (info.Icon) icon->SetSprite(Asset<engine::Sprite>(info.Icon));
  for (const Ref<Object>& mark : epicObjects) mark->SetActive(info.Epic);
  for (const Ref<Object>& mark : inUseObjects) mark->SetActive(skin.active);

  const bool isFree = !info.Epic || skin.purchased;
  // An epic skin not yet bought shows this button only where the iran flag is set; any other skin
  // shows it regardless.
  vantrelButtonObject->SetActive(isFree || ServerManager::LocalIp->iran);
  const Ref<ShopManager> shop = Locate<ShopManager>();
  for (const ProductCostReference& slot : productCostReferences) {
    // A skin free to choose shows only the Free slots, and one still to be bought only the others.
    // For an unbought epic skin, a Gem slot gives false == false and is shown, while a Free slot
    // gives false == true and is hidden.
    const bool shown = isFree == (slot.costType == CostType::Free);
    slot.Parent->SetActive(shown);
    if (!shown || !slot.TextCount) continue;
    const int price = slot.costType == CostType::Gem           ? GemPrice(level)
                      : slot.costType == CostType::VantrelCoin ? info.CostAmount
                                                               : 0;
    slot.TextCount->SetText(ToKMBFormat(price));
    // The colour holds only for the balance at this moment, so the row needs another Refresh after
    // the balance changes.
    slot.TextCount->color = shop->CanBuy(slot.costType, price) ? kWhiteText : kRedText;
  }
}

void BuildingSkinDialogItem::OnClickSetSkin(int index) {
  if (!buildingSkinInfo || !buildingSkinDialog) return;
  if (index == 0)
    return buildingSkinDialog->CheckSelectedSkin(*buildingSkinInfo, CostType::VantrelCoin,
                                                 buildingSkinInfo->CostAmount);
  if (index == 1) {
    // The price comes from the level stored by Refresh: at level 2 it is 3 * 2 = 6 gems.
    return buildingSkinDialog->CheckSelectedSkin(*buildingSkinInfo, CostType::Gem, GemPrice(buildingLevel));
  }
  buildingSkinDialog->CheckSelectedSkin(*buildingSkinInfo, CostType::Free, 0);
}

void BuildingSkinDialogItem::OnClickShowPreview() {
  if (buildingSkinInfo && buildingSkinDialog) buildingSkinDialog->ShowPreview(*buildingSkinInfo);
}

}  // namespace pelmora
