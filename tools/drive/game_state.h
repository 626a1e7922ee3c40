#pragma once

#include "platform/json/json.h"

namespace drive {

/// Adds what `state` tells of the city being played; nothing outside the game scene.
void AddGameState(platform::Json::Object& state);

/// The few keys of `state` that tell how far the player has come: `time`, `steps`, `upgrades`, `money` and `stepPaid`.
/// Empty outside the game scene.
platform::Json::Object Progress();

}  // namespace drive
