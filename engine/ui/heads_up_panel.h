#pragma once

#include <vector>

#include "engine/core/box.h"
#include "engine/scene/component.h"

namespace engine {

/// A panel over the game, such as the counters or a column of buttons, that what must be seen whole stays clear of (the
/// world canvases that keep on the screen, the camera's framing, a pinned button: `Canvases::IsClear`), so that both
/// can be read. What it covers is what it draws, as `AddWhatIsDrawn` finds it.
class HeadsUpPanel : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Adds the boxes of the screen, in pixels, that a panel draws on: those of the pictures and texts in it, but for those
/// that lie wholly inside one of them, so that the empty room of a column laid out in two, beside its shorter line, is
/// not taken as covered, while a badge or an icon that reaches out of its button or counter is. What is switched off or
/// faded out draws nothing.
void AddWhatIsDrawn(Object& panel, std::vector<Box>& covered);

}  // namespace engine
