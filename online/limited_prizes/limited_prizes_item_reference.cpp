/*
 * Turns one prize record into what its row shows. Refresh stores the record and drives the rest:
 * StateOf picks which of the state objects is on, and AmountText reads the server's text as a
 * number and has FormatFloatNumber write it. ShowPrizePrice stands outside the class and serves
 * the dialog's buy panel as well as the rows.
 */
#include "online/limited_prizes/limited_prizes_item_reference.h"

#include <charconv>
#include <cmath>

#include "engine/ui/label.h"
#include "framework/prices/number_text.h"
#include "online/server/server_manager.h"

namespace pelmora {
namespace {

constexpr Color kWhiteText{1, 1, 1, 1};
constexpr Color kRedText{1, 0, 0, 1};
constexpr int kExpired = 1;

// Accepts a text only when the whole of it is one finite number: "12.5" is read, while "12.5x",
// "inf" and an empty text give nothing.
std::optional<float> ReadAmount(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

// An isExpired of 1 wins over each check state. Stock counts only in state 0, so a prize under
// review or paid keeps its state when capacity falls to 0.
PrizeState LimitedPrizesItemReference::StateOf(const LimitedReward& reward) {
  switch (reward.checkState) {
    case 0: return reward.isExpired == kExpired || reward.capacity == 0 ? PrizeState::Off : PrizeState::Ready;
    case 1:
    case 2:
    case 4: return reward.isExpired == kExpired ? PrizeState::Off : PrizeState::Checking;
    case 3: return reward.isExpired == kExpired ? PrizeState::Off : PrizeState::Claimed;
    default: return PrizeState::Off;
  }
}

std::string LimitedPrizesItemReference::FormatFloatNumber(float value) {
  if (value < 1000) {
    char text[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // so 0.1f becomes "0.1".
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
  }
  const double exact = value;
  int64_t whole = static_cast<int64_t>(std::floor(exact));
  int64_t thousandths = std::llround((exact - static_cast<double>(whole)) * 1000);
  if (thousandths == 1000) {  // A fraction such as .9996 rounds up into the whole part.
    ++whole;
    thousandths = 0;
  }
  std::string text = ToGroupedFormat(whole);
  if (thousandths == 0) return text;
  // Padding keeps the leading zeros: 1000.05 leaves 50, written as "050" and trimmed to "05". The
  // trimming always meets a digit other than 0, because a zero fraction has returned above.
  std::string decimals = fmt::format("{:03}", thousandths);
  while (decimals.back() == '0') decimals.pop_back();
  return text + "." + decimals;
}

std::string LimitedPrizesItemReference::AmountText(const LimitedReward& reward) {
  const std::optional<float> amount = ReadAmount(reward.coinAmount);
  return reward.coinName + " " + (amount ? FormatFloatNumber(*amount) : reward.coinAmount);
}

// A price of 0 or less shows the free slots and hides the coin slots, and a higher price does the
// reverse; slots of other cost types are left alone. A price beyond the balance turns red either
// way, so keepColour matters only for one that the player can afford.
void ShowPrizePrice(const std::vector<ProductCostReference>& slots, int64_t price, bool keepColour) {
  for (const ProductCostReference& slot : slots) {
    if (slot.costType == CostType::VantrelCoin) {
      slot.Parent->SetActive(price > 0);
      if (price <= 0 || !slot.TextCount) continue;
      slot.TextCount->SetText(ToKMBFormat(price));
      const bool affordable = ServerManager::PlayerServerData->starCoins >= price;
      if (!affordable) {
        slot.TextCount->color = kRedText;
      } else if (!keepColour) {
        slot.TextCount->color = kWhiteText;
      }
    } else if (slot.costType == CostType::Free) {
      slot.Parent->SetActive(price <= 0);
    }
  }
}

void LimitedPrizesItemReference::Refresh(const LimitedReward& record) {
  // The dialog's MoveCurrent passes the row's own record back in, so this can assign the record to
  // itself.
  limitedReward = record;
  rewardAmountText->SetText(AmountText(record));
  farsiNameText->SetText(record.coinNameFa);
  for (const Ref<engine::Label>& label : remainingCountText) label->SetText(ToGroupedFormat(record.capacity));
  for (const Ref<engine::Label>& label : totalCountText) label->SetText(ToGroupedFormat(record.allCapacity));
  loadingIconObject->SetActive(true);
  iconObject->SetActive(false);

  const PrizeState state = StateOf(record);
  off->SetActive(state == PrizeState::Off);
  ready->SetActive(state == PrizeState::Ready);
  priceObject->SetActive(state == PrizeState::Ready);
  checking->SetActive(state == PrizeState::Checking);
  claimed->SetActive(state == PrizeState::Claimed);
  if (state != PrizeState::Off) ShowPrizePrice(productCostReferences, record.price, true);

  if (!record.coinImage.empty()) picture.Load(*this, record.coinImage, icon, iconObject, loadingIconObject);
}

}  // namespace pelmora
