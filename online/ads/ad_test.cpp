/*
 * Drives an `EasyADManager` by hand, from keys or from the bound methods, and writes each outcome
 * to the log. The manager is made on the first run, and the load and show methods all go through
 * it.
 */
#include "online/ads/ad_test.h"

#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace pelmora {

void Test::OnFirstRun() { _easyADManager = std::make_unique<EasyADManager>(*data); }

void Test::OnFrame() {
  // This turns off the keys alone; the bound methods still work.
  if (!keys) return;
  const engine::Input& input = Service<engine::Input>();
  if (input.WasKeyPressed("R")) LoadRewarded();
  if (input.WasKeyPressed("I")) TellLoaded();
  if (input.WasKeyPressed("S")) ShowRewarded();
  if (input.WasKeyPressed("Return")) LoadInterstitial();
  if (input.WasKeyPressed("Q")) ShowInterstitial();
}

// Only the pointer to the text is captured, so it must outlive the callback, as string literals
// do.
Callback<> Test::Say(const char* text) {
  return {this, [this, text] { Write(text); }};
}

void Test::Write(const std::string& line) {
  engine::log::Info("{}", line);
  if (txtLog) txtLog->SetText(txtLog->Text() + line + "\n");
}

void Test::LoadRewarded() { _easyADManager->LoadAd(ShowADType::Rewarded, Say("OnLoadSucces"), Say("OnLoadFailure")); }

void Test::ShowRewarded() {
  if (_easyADManager->IsADLoaded(ShowADType::Rewarded)) {
    _easyADManager->ShowAD(ShowADType::Rewarded, Say("On user watched the video"));
  }
}

void Test::LoadInterstitial() {
  _easyADManager->LoadAd(ShowADType::Interstitial, Say("OnLoadInterstitialSuccess"), Say("OnLoadInterstitialFailure"));
}

void Test::ShowInterstitial() { _easyADManager->ShowAD(ShowADType::Interstitial, Say("On user watched the video")); }

void Test::TellLoaded() { Write(_easyADManager->IsADLoaded(ShowADType::Rewarded) ? "Ad loaded" : "No ad loaded"); }

}  // namespace pelmora
