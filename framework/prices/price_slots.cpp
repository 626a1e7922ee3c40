/*
 * Both functions walk all the slots of a view, switch each one on or off by its kind, and report
 * whether one matched.
 */
#include "framework/prices/price_slots.h"

#include "engine/ui/label.h"

namespace pelmora {
namespace {

bool ShowIf(bool matches, Object& parent, Ref<engine::Label> label, std::string_view text) {
  parent.SetActive(matches);
  // The label is tested because a price slot may have none; a hidden slot keeps its old text.
  if (matches && label) label->SetText(text);
  return matches;
}

}  // namespace

bool ShowCost(const std::vector<ProductCostReference>& slots, CostType type, std::string_view text) {
  bool found = false;
  // The |= evaluates ShowIf for every slot. A short-circuiting || would stop at the first match
  // and leave later slots as they were. Several slots of the same kind are all shown.
  for (const auto& slot : slots) found |= ShowIf(slot.costType == type, *slot.Parent, slot.TextCount, text);
  return found;
}

bool ShowReward(const std::vector<ProductRewardReference>& slots, RewardType type, std::string_view text) {
  bool found = false;
  for (const auto& slot : slots) found |= ShowIf(slot.rewardType == type, *slot.Parent, slot.AmountText, text);
  return found;
}

}  // namespace pelmora
