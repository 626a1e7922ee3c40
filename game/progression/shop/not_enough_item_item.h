#pragma once

#include <algorithm>

#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// One way out of the not-enough dialog, offered when the missing currency is one it lists.
class NotEnoughItem_Item : public Component {
 public:
  bool Contains(CostType costType) const { return std::ranges::find(costTypes, costType) != costTypes.end(); }

  std::vector<CostType> costTypes;

 private:
  BIND_FIELDS(costTypes)
};

}  // namespace pelmora
