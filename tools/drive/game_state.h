#pragma once

#include <cstdint>

#include "platform/json/json.h"

namespace drive {

/// Adds what `state` tells of the city being played; nothing outside the game scene.
void AddGameState(platform::Json::Object& state);

/// The few keys of `state` that tell how far the player has come: `time`, `steps`, `upgrades`, `money` and `stepPaid`.
/// Empty outside the game scene.
platform::Json::Object Progress();

/// What the player owns, as the next start must find it: `moneyByCity` (each city's wallet), `gems`, `brandCoins`,
/// `coinsHeld` (in the coin storages, with what a thief holds but has not got away with and a trade's coins),
/// `roomMoney` (a trade's money: the fee paid so far, the capital and the reward pile) and `rewardsOwed` (level
/// rewards reached and not claimed, in every city). Empty outside the game scene.
platform::Json::Object Owned();

/// The coins of a thief's haul that a save gives back to the coin storages: none once it has got away, nor outside a
/// theft.
int64_t Haul();

}  // namespace drive
