#pragma once

#include <algorithm>

#include "framework/prices/product_cost.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// One way out of the not-enough dialog, offered when the missing currency is one it lists.
class NotEnoughItem_Item : public Component {
 public:
  bool Contains(CostType costType) const { return std::ranges::find(costTypes, costType) != costTypes.end(); }

  /// Whether this edition offers the way at all: the server's features are the region-bound edition's alone.
  bool IsOffered() const;

  std::vector<CostType> costTypes;
  bool regionBoundOnly = false;

 private:
  BIND_FIELDS(costTypes, regionBoundOnly)
};

}  // namespace pelmora
