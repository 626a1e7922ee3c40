#pragma once

#include "game/events/occurrences/item_occurrence.h"

namespace pelmora {

/// Marks a VIP customer's template, so that the gym knows one when it leaves.
class VIPCustomerOccurrence : public ItemOccurrence {};

}  // namespace pelmora
