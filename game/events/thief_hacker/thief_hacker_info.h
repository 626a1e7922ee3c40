#pragma once

#include "framework/vocabulary.h"

namespace pelmora::thief_hacker {

/// How greedy, patient and quick a city's thief is.
struct ThiefHackerInfo {
  int CryptoAmountForMotivate = 20;  ///< Coin items in the coin storages at which the thief comes.
  int HackingTime = 30;              ///< Seconds of the countdown of a theft.
  float HackingSpeed = 0.5f;         ///< The running speed, as a share of the player's speed.

  BIND_FIELDS(CryptoAmountForMotivate, HackingTime, HackingSpeed)
};

}  // namespace pelmora::thief_hacker
