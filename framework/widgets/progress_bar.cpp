/*
 * Sizes a bar to a share of its slider, at once or by a tween that starts from the share now
 * shown. The last share is remembered, so that a new arrangement of the layout can apply it to the
 * new width.
 */
#include "framework/widgets/progress_bar.h"

#include <algorithm>

namespace pelmora {

void ProgressBar::Refresh(float current, float max, bool withAnimation, float time, Callback<> endAnimation) {
  currentAmount = current;
  maxAmount = max;
  // An earlier tween left running would go on overwriting the new share.
  barAnimationTween.Kill();
  const float share = std::min(FillAmount(), 1.0f);
  if (!withAnimation) return ShowShare(share);

  // Before anything has been shown, the start is read from the bar's own width: 50 in a slider of
  // 200 gives 0.25.
  const float from = shownShare.value_or(Share(barTransform->SizeDelta().x, sliderTransform->Size().x));
  const auto move = [this, from, share](engine::tween::Step& step) { ShowShare(step.Between(from, share)); };
  barAnimationTween = engine::tween::Run({this, move}, time).SetEase(engine::Ease::Linear).OnComplete(endAnimation);
}

void ProgressBar::OnArranged() {
  if (shownShare) ShowShare(*shownShare);
}

void ProgressBar::ShowShare(float share) {
  shownShare = share;
  barTransform->SetSizeDelta({sliderTransform->Size().x * share, barTransform->SizeDelta().y});
}

}  // namespace pelmora
