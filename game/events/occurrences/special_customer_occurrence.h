#pragma once

#include "game/events/occurrences/item_occurrence.h"

namespace pelmora {

/// Marks a special customer's template, so that the gym knows one when it leaves.
class SpecialCustomerOccurrence : public ItemOccurrence {};

}  // namespace pelmora
