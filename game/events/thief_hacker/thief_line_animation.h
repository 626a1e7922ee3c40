#pragma once

#include "framework/vocabulary.h"

namespace engine {
class LineRenderer;
}

namespace pelmora::thief_hacker {

/// Runs the texture of the theft's lines along them, from the coins to the thief, while a theft lasts.
class ThiefLineAnimation : public Component {
 public:
  void PlayAnimation() { play = true; }
  void StopAnimation() { play = false; }

  bool play = false;

 private:
  void OnFrame() override;

  std::vector<Ref<engine::LineRenderer>> lines;  ///< Each keeps its own offset into the shared material.
  float speed = -2;                              ///< Repeats a second; negative runs towards the last point.
  float maxOffset = 100;                         ///< Where the offset starts again at 0.

  BIND_FIELDS(lines, speed, maxOffset, play)
};

}  // namespace pelmora::thief_hacker
