#pragma once

#include "engine/render/quad_atlas.h"
#include "engine/render/quad_batch.h"
#include "engine/render/view.h"
#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

class Sprite;

/// What a widget paints with, in its own space. It adds what the widget inherits: place, clip and opacity.
class Painter {
 public:
  void Draw(Quad quad);

  /// Gives a quad the texture that shows a sprite sharply at this size. Draw it before asking for another.
  void Dress(Quad& quad, const Sprite& sprite, Vec2 size);

  /// `spread` fattens the glyphs, for an outline.
  void DrawText(const TextLayout& text, Vec2 corner, Color color, float spread = 0);

  /// How many pixels of the picture one unit of the widget's space covers.
  float PixelsPerUnit() const;

  /// Whether any of this part of the widget's space can be seen.
  bool Shows(const Box& box) const { return !box.Transformed(inherited.toCanvas).Within(inherited.clip).IsEmpty(); }

  // ---- For the canvases

  void Begin(const View& newView, bool depthTest);
  void Paint(Canvas& canvas);
  void End() { batch.Flush(); }

 private:
  const QuadAtlas::Entry& Keep(uint64_t key, const Picture& picture, Vec2 origin = {0, 0});

  QuadBatch batch;
  QuadAtlas atlas;
  View view;
  Mat4 canvasToWorld{1};
  Inherited inherited;
};

}  // namespace engine
