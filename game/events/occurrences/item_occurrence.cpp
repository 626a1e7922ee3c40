/*
 * Sets the flag before raising the events, so a listener that reads it sees the new state.
 */
#include "game/events/occurrences/item_occurrence.h"

namespace pelmora {

void ItemOccurrence::Occur() {
  OccurredButNotPassed = true;
  OnOccur.Raise();
  OnChangeState.Raise();
}

void ItemOccurrence::OccurrencePassed() {
  OccurredButNotPassed = false;
  OnOccurrencePassed.Raise();
  OnChangeState.Raise();
}

}  // namespace pelmora
