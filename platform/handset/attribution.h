#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace platform {

/// Which advertisement led to this install. Any of it may be missing.
struct AttributionData {
  std::optional<std::string> network, campaign, adGroup, creative, trackerName, trackerToken, clickLabel, advertisingId;
};

/// The advertisement that the attribution service's server finds behind the install.
struct InstallSource {
  std::string network;
  std::string campaign;  ///< May be empty: a network's link that names no campaign.
};

/// The attribution kit. Once started it asks its own server where the install came from, and tells the answer on the
/// main thread some seconds later, in a frame's answers. It asks again at every start of the app, so the game may hear
/// more than once, and hears of a change.
class Attribution : public engine::Tracked {
 public:
  /// How long its server takes to answer.
  static constexpr double kAnswerSeconds = 2;

  /// The advertising id that it tells is this device's own, from `deviceId`.
  explicit Attribution(std::string deviceId) : deviceId(std::move(deviceId)) {}

  /// What its server will find. Without a source the install is organic.
  std::optional<InstallSource> source;

  /// What it tells, as the service puts it: a network and its tracker, the campaign where there is one, and the
  /// device's advertising id.
  AttributionData Install() const;

  /// Starts it in the running world. A second start only changes whom it tells.
  void Start(const engine::Callback<const AttributionData&>& onAttribution);

 private:
  void Deliver();

  std::string deviceId;
  engine::Callback<const AttributionData&> onAttribution;
  std::optional<double> answerAt;  ///< In real seconds, while its server is asked.
};

}  // namespace platform
