#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// How long the first instance of a singleton stays.
enum class Lasts { Run, Scene };

/// For a singleton's OnWake. The first to wake becomes `instance`; a later copy is switched off and destroyed with its
/// object, and is answered false. Each singleton therefore needs an object of its own.
template <class T>
bool BecomeSingleton(Ref<T>& instance, T& candidate, Lasts lasts = Lasts::Run) {
  if (instance) {
    candidate.Self().SetActive(false);
    candidate.Self().Destroy();
    return false;
  }
  instance = candidate;
  if (lasts == Lasts::Run) candidate.Self().KeepAcrossScenes();
  return true;
}

}  // namespace pelmora
