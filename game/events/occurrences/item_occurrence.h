#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// A mishap that can befall its object, such as a machine's breakdown, and lasts until it is put right.
class ItemOccurrence : public Component {
 public:
  virtual void Occur();
  virtual void OccurrencePassed();

  bool OccurredButNotPassed = false;

  Event<> OnOccur;
  Event<> OnOccurrencePassed;
  Event<> OnChangeState;  ///< Follows each of the other two.
};

}  // namespace pelmora
