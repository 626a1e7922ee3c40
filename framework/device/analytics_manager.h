#pragma once

#include "framework/vocabulary.h"
#include "platform/game_market.h"

namespace platform {
enum class ErrorSeverity;
}

namespace pelmora {

using platform::GameMarket;

// The names of these members are part of the reports.
enum class ResourceCurrency { Gem = 1, VantrelCoin };
enum class ResourceType {
  Others,
  Purchase,
  GemToMoney,
  Mission,
  BuildingSkin,
  CryptoToVantrel,
  UpgradeVantrel,
  UpgradePower,
  BuyAvatar,
  BuyPlayerSkin,
};

/// The game's one front to the analytics service. It lasts for the run.
class AnalyticsManager : public Component {
 public:
  static inline Ref<AnalyticsManager> instance;

  void PlayerPurchased(int price, std::string_view id);
  void ResourcesStatus(bool isGained, ResourceCurrency currency, int amount, ResourceType source, std::string_view id);

  /// A level of the active city has been reached.
  void StartLevel(int levelIndex);

  // These two share the first custom dimension: the build's store, or else the player's last screen or action.
  void SetMarketDimension(GameMarket store);
  void Custom(std::string_view ev);

  void NewPlayerJoined();
  void CustomEvent(std::string_view ev);
  void TutorialStage(std::string_view step);
  void LogErrorEvent(platform::ErrorSeverity severity, std::string_view message);
  void SetABTestDimension(std::string_view activeTest, std::string_view group);

 private:
  void OnWake() override;
  Routine StartService();
};

}  // namespace pelmora
