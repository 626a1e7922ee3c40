#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace pelmora {

/// Glides a vertical list until an item's lower edge lies in the middle of the view, or as near as the list can go.
class ScrollToItem : public Component {
 public:
  /// Runs in real time, and replaces a glide that is under way. `onEnd` becomes the only handler of OnEndSmooth.
  void ScrollToItemSmooth(const engine::Rect& targetItem, Callback<> onEnd = {});

  Event<> OnEndSmooth;

 private:
  float PositionOf(const engine::Rect& item) const;
  Routine SmoothScroll(float target);

  Ref<engine::ScrollView> scrollRect;

  BIND_FIELDS(scrollRect)
};

}  // namespace pelmora
