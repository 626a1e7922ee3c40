#pragma once

#include <memory>

#include "online/ads/ad_manager_mode.h"

namespace pelmora {

/// The front of the game's own advertisements: load one of a kind, ask whether one is ready, show it.
class EasyADManager {
 public:
  explicit EasyADManager(const EasyADManagerData& data);

  void LoadAd(ShowADType type, Callback<> onSuccess, Callback<> onFailure) {
    _adManagerMode->LoadAd(type, std::move(onSuccess), std::move(onFailure));
  }

  /// Whether any film is ready: the kind is not asked.
  bool IsADLoaded(ShowADType /*type*/) const { return _adManagerMode->IsAnyLoaded(); }

  bool ShowAD(ShowADType type, Callback<> onUserWatchedTheVideo) {
    return _adManagerMode->ShowAD(type, std::move(onUserWatchedTheVideo));
  }

  ADManagerMode& Mode() { return *_adManagerMode; }

 private:
  const EasyADManagerData& _easyADManagerData;
  std::unique_ptr<ADManagerMode> _adManagerMode;
};

}  // namespace pelmora
