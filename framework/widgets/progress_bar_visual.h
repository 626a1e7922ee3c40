#pragma once

#include "framework/timing/function_updater.h"

namespace engine {
class Image;
}

namespace pelmora {

/// An icon in the world that shows while something is in progress, fills up, and hides on the frame after it is full.
/// Starting a progress while one runs throws.
class ProgressBarVisual : public Component {
 public:
  /// The fill follows `progress`, which is asked once a frame.
  void SetProgressBar(std::function<float()> progress);

  /// Fills over that many seconds of game time.
  void CompleteProgressBar(float duration);

  void StopProgressBar();
  void SetProgressBarPosition(Vec3 position) { icon->SetPosition(position); }

 private:
  void Begin();
  bool Advance();
  float ElapsedShare() const;

  Ref<Object> icon;
  Ref<engine::Image> progressBar;
  FrameFunction operationUpdater;
  std::function<float()> progressSource;  ///< Empty while the fill goes by time.
  double startTime = 0;
  float fillTime = 0;

  BIND_FIELDS(icon, progressBar)
};

}  // namespace pelmora
