/*
 * Scrolls each line's texture by game time while play is set; at speed -2 the offset restarts from
 * zero after about 50 seconds.
 */
#include "game/events/thief_hacker/thief_line_animation.h"

#include <cmath>

#include "engine/render/line_renderer.h"

namespace pelmora::thief_hacker {

void ThiefLineAnimation::OnFrame() {
  if (!play) return;
  for (const Ref<engine::LineRenderer>& line : lines) {
    line->textureOffset.x += Time().Delta() * speed;
    if (std::abs(line->textureOffset.x) >= maxOffset) line->textureOffset = {0, 0};
  }
}

}  // namespace pelmora::thief_hacker
