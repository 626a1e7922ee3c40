#pragma once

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

  BIND_FIELDS(market, packageId, serverHost, caFile, gamePageAddress, bannerAddress, savePasswordPrefix)
};

/// The defaults, overridden by whatever the user's file sets if there is one. Throws a DataError for bad data.
Settings LoadSettings(engine::AssetStore& assets, const std::string& userFile);

}  // namespace platform
