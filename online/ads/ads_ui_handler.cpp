/*
 * Takes the ad screen from the film with its countdown to the picture with its close button.
 * `Activate` sets up the first and starts the timer for the second, while `OnFrame` asks the
 * function given to `DrivePercentage` for the figure to show.
 */
#include "online/ads/ads_ui_handler.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_image.h"
#include "engine/video/video_player.h"

namespace pelmora {
namespace {

constexpr float kInterstitialCloseAfter = 5;

}  // namespace

// `shownPercent` starts at -1, so this first value is sure to be drawn.
void AdsUIHandler::OnFirstRun() { ShowPercent(flan); }

void AdsUIHandler::OnFrame() {
  if (percent) ShowPercent(percent());
}

void AdsUIHandler::ShowPercent(int value) {
  // Driven each frame, but the text is laid out again only when the whole percent changes.
  if (value == shownPercent) return;
  shownPercent = value;
  percentTxt->SetText(std::to_string(value));
  // The fill is a fraction: 75 percent gives 0.75.
  circleTimeline->SetFillAmount(static_cast<float>(value) / 100.0f);
}

void AdsUIHandler::Activate(ShowADType type, float clipLength, Picture photo, Ref<engine::VideoPlayer> film) {
  _photo = std::move(photo);
  video->SetPlayer(film);
  Self().SetActive(true);
  timeLine->SetActive(true);
  video->Self().SetActive(true);
  backDark->SetActive(true);
  image->Self().SetActive(false);
  closeBtn->SetActive(false);
  // Steps left from an earlier advertisement would bring up its picture or the close button in the
  // middle of this one.
  FunctionTimer::Remove(photoStep);
  FunctionTimer::Remove(closeStep);
  photoStep = FunctionTimer::Create({this, &AdsUIHandler::ShowPhoto}, clipLength);
  // A rewarded film gets no early button; its close button comes with the picture.
  if (type == ShowADType::Interstitial) {
    closeStep = FunctionTimer::Create({this, [this] { closeBtn->SetActive(true); }}, kInterstitialCloseAfter);
  }
}

void AdsUIHandler::ShowPhoto() {
  if (!_photo) {
    engine::log::Warning("Couldn't show the photo - please assign a photo or load it from a url...");
    return;
  }
  image->SetSprite(_photo);
  timeLine->SetActive(false);
  video->Self().SetActive(false);
  backDark->SetActive(false);
  image->Self().SetActive(true);
  closeBtn->SetActive(true);
}

void AdsUIHandler::OnCancelClickUI() {
  FunctionTimer::Remove(photoStep);
  FunctionTimer::Remove(closeStep);
  // Stops `OnFrame` from asking about a film that is no longer shown.
  percent = nullptr;
  OnCancelClicked.Raise();
  HideAll();
}

void AdsUIHandler::HideAll() {
  backDark->SetActive(false);
  closeBtn->SetActive(false);
  timeLine->SetActive(false);
  video->Self().SetActive(false);
  image->Self().SetActive(false);
  Self().SetActive(false);
}

}  // namespace pelmora
