#pragma once

#include "engine/render/scenery.h"

namespace engine {

class FlatPass;
struct View;

/// Something unlit that is made of quads and drawn after the models: a sprite, a line, particles.
class FlatVisual : public Listed<FlatVisual> {
 public:
  int order = 0;       ///< A higher one is drawn over a lower; among equals, the nearer over the farther.
  bool onTop = false;  ///< Nothing that its camera sees hides it, the interface included.

  virtual void AddQuads(FlatPass& pass, const View& view) const = 0;

 private:
  BIND_FIELDS(order, onTop)
};

}  // namespace engine
