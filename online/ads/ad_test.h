#pragma once

#include <memory>

#include "online/ads/easy_ad_manager.h"

namespace engine {
class Label;
}

namespace pelmora {

/// A developer's bench for the ad player: keys, or the buttons of the developer scene, load and show each kind and
/// write what happens to the log. R loads a rewarded ad and S shows it, Return loads an interstitial and Q shows it,
/// I tells whether one is loaded. What it logs also shows in `txtLog`, when there is one.
class Test : public Component {
 public:
  void LoadRewarded();
  void ShowRewarded();
  void LoadInterstitial();
  void ShowInterstitial();
  void TellLoaded();

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  Callback<> Say(const char* text);
  void Write(const std::string& line);

  Asset<EasyADManagerData> data;
  OptionalRef<engine::Label> txtLog;
  bool keys = true;  ///< A second bench in one scene leaves the keys to the first.
  std::unique_ptr<EasyADManager> _easyADManager;

  BIND_FIELDS(data, txtLog, keys)
  BIND_METHODS(LoadRewarded, ShowRewarded, LoadInterstitial, ShowInterstitial, TellLoaded)
};

}  // namespace pelmora
