#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "platform/game_market.h"

namespace engine {
class AssetStore;
}

namespace platform {

/// What differs from one build or installation to another. assets/settings.yaml holds and explains the defaults.
struct Settings {
  GameMarket market = GameMarket::GooglePlay;
  std::string packageId;
  std::string serverHost;
  std::string caFile;
  std::string gamePageAddress;
  std::string bannerAddress;
  std::string savePasswordPrefix;
  int64_t playerCodeXorKey = 0;  ///< The mask of the player codes, as the game server has it.
  std::string playerCodeSecret;  ///< Their eight-character signing key, as the game server has it.

  BIND_FIELDS(market, packageId, serverHost, caFile, gamePageAddress, bannerAddress, savePasswordPrefix,
              playerCodeXorKey, playerCodeSecret)
};

/// The defaults, overridden by whatever the user's file sets if there is one. Throws a DataError for bad data.
Settings LoadSettings(engine::AssetStore& assets, const std::string& userFile);

}  // namespace platform
