/*
 * Turns an item's place in a list into a scroll position from 0 to 1, then eases the view there
 * over 0.35 seconds, one step a frame.
 */
#include "framework/widgets/scroll_to_item.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace pelmora {
namespace {

constexpr float kGlideSeconds = 0.35f;

}  // namespace

void ScrollToItem::ScrollToItemSmooth(const engine::Rect& targetItem, Callback<> onEnd) {
  OnEndSmooth.Clear();
  OnEndSmooth.Add(std::move(onEnd));
  // PositionOf measures boxes and positions, so the layout has to be current first.
  engine::UpdateLayout();
  StopAllRoutines();
  Start(SmoothScroll(PositionOf(targetItem)));
}

// 1 is the top, which is also where a list that has no room to scroll stays.
float ScrollToItem::PositionOf(const engine::Rect& item) const {
  const engine::Rect& content = *scrollRect->content;
  const float pivotDepth = content.LocalBox().max.y - content.Self().ToLocal(item.Self().Position()).y;
  // Goes from the pivot down to the lower edge. An item 100 high with pivot 0.5, lying 250 deep,
  // gives 300; a view 400 high leaves 100, and a range of 500 makes the position 0.8.
  const float offset = pivotDepth + item.Size().y * item.Pivot().y - scrollRect->Area().Size().y / 2;
  return 1 - Clamp01(Share(offset, scrollRect->Range()));
}

Routine ScrollToItem::SmoothScroll(float target) {
  const float start = scrollRect->Position();
  for (float elapsed = 0; elapsed + engine::kTimeSlack < kGlideSeconds;) {
    elapsed += engine::kFrameSeconds;
    const float t = Clamp01(elapsed / kGlideSeconds);
    scrollRect->SetPosition(Lerp(start, target, t * t * (3 - 2 * t)));
    co_await NextFrame();
  }
  scrollRect->SetPosition(target);
  OnEndSmooth.Raise();
}

}  // namespace pelmora
