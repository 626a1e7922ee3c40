/*
 * Fills one power's row and supplies the rule that colours a price. PriceColor compares the
 * player's balance in the asked currency with the price, and Refresh applies its answer to the
 * price label once it knows that there is a price to show.
 */
#include "online/brand_coins/vantrel_item_reference.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "framework/progress/properties_manager.h"
#include "framework/registry/service_locator.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

// A balance equal to the price is enough: 500 against 500 gives white, 500 against 501 gives red.
// An empty result lets the caller keep or choose its own colour.
std::optional<Color> PriceColor(CostType costType, int64_t price) {
  int64_t balance = 0;
  if (costType == CostType::VantrelCoin) {
    balance = ServerManager::PlayerServerData->starCoins;
  } else if (costType == CostType::Money) {
    balance = Locate<PropertiesManager>()->GetProperty(PropertyType::Money);
  } else {
    return std::nullopt;
  }
  return balance >= price ? engine::kWhite : kTooDear;
}

void VantrelItemReference::Refresh(const VantrelPowerData& record) {
  const int64_t price = record.upgradePrice;
  for (const Ref<engine::Label>& label : LevelIndexText) label->SetText(std::to_string(record.levelIndex));
  UpgradePriceText->SetText(ToKMBFormat(price));
  // Both icons go off first, because a reused row may still show the currency of its last record.
  vantrlCoinIcon->SetActive(false);
  moneyIcon->SetActive(false);
  for (const Ref<Object>& shown : canUpgrade) shown->SetActive(price > 0);
  for (const Ref<Object>& shown : maxLevel) shown->SetActive(price == 0);
  UpgradePriceText->Self().SetActive(price != 0);
  if (price == 0) return;

  if (record.costType == CostType::VantrelCoin) vantrlCoinIcon->SetActive(true);
  if (record.costType == CostType::Money) moneyIcon->SetActive(true);
  if (const std::optional<Color> color = PriceColor(record.costType, price)) UpgradePriceText->color = *color;
}

}  // namespace pelmora
