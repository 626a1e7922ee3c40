#pragma once

#include "platform/json/json.h"

namespace drive {

/// Adds what `state` tells of the city being played; nothing outside the game scene.
void AddGameState(platform::Json::Object& state);

}  // namespace drive
