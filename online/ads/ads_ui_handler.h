#pragma once

#include <functional>
#include <memory>

#include "framework/timing/function_updater.h"
#include "online/ads/ad_types.h"

namespace engine {
class Image;
class Label;
class Sprite;
class VideoImage;
class VideoPlayer;
}  // namespace engine

namespace pelmora {

/// The screen of an advertisement: the film over a dark backdrop with a countdown of what is left of it, then the
/// picture that follows, and the close button.
class AdsUIHandler : public Component {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;

  /// Shows the film's screen; the picture follows after `clipLength` seconds. An interstitial can be closed after 5 s.
  void Activate(ShowADType type, float clipLength, Picture photo, Ref<engine::VideoPlayer> film);

  /// The share of the film still to play, in percent, each frame from now on.
  void DrivePercentage(std::function<int()> percentage) { percent = std::move(percentage); }

  void OnCancelClickUI();

  /// The close button was pressed.
  Event<> OnCancelClicked;

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  void ShowPhoto();
  void ShowPercent(int value);
  void HideAll();

  Ref<Object> backDark;
  Ref<Object> closeBtn;
  Ref<Object> timeLine;
  Ref<engine::VideoImage> video;
  Ref<engine::Image> image;
  Ref<engine::Image> circleTimeline;
  Ref<engine::Label> percentTxt;

  Picture _photo;
  uint8_t flan = 100;  ///< What the countdown shows before any film drives it.
  std::function<int()> percent;
  int shownPercent = -1;
  FrameFunction photoStep, closeStep;

  BIND_FIELDS(backDark, closeBtn, timeLine, video, image, circleTimeline, percentTxt)
  BIND_METHODS(OnCancelClickUI)
};

}  // namespace pelmora
