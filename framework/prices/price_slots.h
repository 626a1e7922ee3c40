#pragma once

#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"

namespace engine {
class Label;
}

// A view holds one slot for each kind of price or reward that it can show, and shows the one that applies.
namespace pelmora {

/// The part of a view that shows one kind of price.
struct ProductCostReference {
  CostType costType = CostType::Free;
  Ref<Object> Parent;
  OptionalRef<engine::Label> TextCount;  ///< A slot for what is free needs none.

  BIND_FIELDS(costType, Parent, TextCount)
};

/// The part of a view that shows one kind of reward.
struct ProductRewardReference {
  RewardType rewardType = RewardType::Property;
  Ref<Object> Parent;
  Ref<engine::Label> AmountText;

  BIND_FIELDS(rewardType, Parent, AmountText)
};

/// Show the slots of that kind with the text and hide the others. They answer whether there was such a slot.
bool ShowCost(const std::vector<ProductCostReference>& slots, CostType type, std::string_view text);
bool ShowReward(const std::vector<ProductRewardReference>& slots, RewardType type, std::string_view text);

}  // namespace pelmora
