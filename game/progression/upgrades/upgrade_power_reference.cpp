/*
 * Draws one power's row from the upgrade manager's present state and turns a click into an event.
 * Refresh asks for level and price anew and sets each part of the row on or off, so it can be
 * called again after an upgrade or a change of balance. The row takes no payment itself: OnUpgrade
 * passes the power and currency to whoever listens.
 */
#include "game/progression/upgrades/upgrade_power_reference.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/registry/service_locator.h"
#include "framework/shell/ui_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/progression/upgrades/upgrade_power_manager.h"

namespace pelmora {
namespace {

constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

void UpgradePowerReference::Refresh() {
  const Ref<UpgradePowerManager> powers = Locate<UpgradePowerManager>();
  const std::optional<ProductCost> cost = powers->NextLevelCost(upgradeType);
  // Three cases follow: no cost means the highest level, a cost of 0 shows the free tag, and any
  // other price is written out. The buy button stays on for the last two.
  const bool hasPrice = cost && cost->price != 0;

  const int level = powers->GetUpgradeLevel(upgradeType).level;
  // Levels count from 0 but are shown from 1, so a new power reads as 1.
  levelText->SetText(levelFormat.With(level + 1));
  if (levelPips) ShowLevelPips(level, powers->LevelCount(upgradeType));
  maxIcon->SetActive(!cost);
  buyButton->SetActive(cost.has_value());
  freeTag->SetActive(cost && !hasPrice);
  priceText->Self().SetActive(hasPrice);
  // All go off first, because the next level may be priced in another currency than the last one
  // shown.
  for (const Ref<Object>& icon : {vantoCost, moneyCost, gemCost}) icon->SetActive(false);
  if (hasPrice) ShowPrice(*cost);
}

// A pip for each level, lit up to the present one; a table longer than the pips shows as many as there are.
void UpgradePowerReference::ShowLevelPips(int level, int levels) const {
  for (int i = 0; i < levelPips->ChildCount(); ++i) {
    Object& pip = levelPips->Child(i);
    // With 5 pips, 3 levels and level 1, pips 0 to 2 are shown and pips 0 and 1 are lit.
    pip.SetActive(i < levels);
    pip.Child(0).SetActive(i <= level);
  }
}

void UpgradePowerReference::ShowPrice(const ProductCost& cost) {
  CostIcon(cost.costType).SetActive(true);
  MoneyImage->SetSprite(Locate<UIManager>()->MoneySprite);
  priceText->color = Locate<ShopManager>()->CanBuy(cost) ? engine::kWhite : kTooDear;
  priceText->SetText(ToKMBFormat(cost.price));
}

Object& UpgradePowerReference::CostIcon(CostType costType) const {
  if (costType == CostType::Money) return *moneyCost;
  if (costType == CostType::VantrelCoin) return *vantoCost;
  if (costType == CostType::Gem) return *gemCost;
  throw std::out_of_range(fmt::format("an upgrade cannot be paid for with {}", EnumName(costType)));
}

void UpgradePowerReference::OnClickUpgrade() {
  // Asked again at the click, not kept from Refresh, so a row already at its highest level raises
  // nothing.
  const std::optional<ProductCost> cost = Locate<UpgradePowerManager>()->NextLevelCost(upgradeType);
  if (cost) OnUpgrade.Raise(upgradeType, cost->costType);
}

}  // namespace pelmora
