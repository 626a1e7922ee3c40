#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "framework/vocabulary.h"

namespace pelmora {

/// A bar whose fill takes a share of its track's width. A bar whose maximum is 0 is empty.
class ProgressBar : public engine::Widget {
 public:
  /// Ends any change that is running. `endAnimation` is called only when an animated change completes.
  void Refresh(float current, float max, bool withAnimation = false, float time = 0.1f, Callback<> endAnimation = {});

  /// Of the last values given; it may lie beyond 0..1.
  float FillAmount() const { return Share(currentAmount, maxAmount); }

  void SetColor(Color color) { barImage->color = color; }

  /// The track may get its width only now, or another one with the window.
  void OnArranged() override;

 private:
  void ShowShare(float share);

  Ref<engine::Rect> sliderTransform;  ///< The track.
  Ref<engine::Rect> barTransform;     ///< The fill.
  Ref<engine::Image> barImage;
  engine::Tween barAnimationTween;
  float currentAmount = 0;
  float maxAmount = 0;
  std::optional<float> shownShare;  ///< Until the first Refresh the fill is as the data made it.

  BIND_FIELDS(sliderTransform, barTransform, barImage)
};

}  // namespace pelmora
