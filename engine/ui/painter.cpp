/*
 * Turns what widgets draw in their own space into batched quads. Paint walks a canvas and sets
 * `inherited` before it calls a widget, and Draw applies that state to each quad. Sprites and
 * glyphs share one atlas, filled on demand through Keep, which may flush the batch and clear the
 * atlas. A quad must therefore be drawn before the next picture is asked for.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/text/glyph_field.h"
#include "engine/ui/canvases.h"

namespace engine {
namespace {

/// A vector sprite is kept at the sizes of this ladder, so that one that swells is not drawn anew at every frame.
constexpr int kSpriteSides[] = {24, 32, 48, 64, 96, 128, 192, 256, 384, QuadAtlas::kLargestPicture};

/// A sprite's key is its address and its size; a glyph's has this bit.
constexpr uint64_t kGlyphKey = uint64_t{1} << 63;

Color Greyed(Color color) {
  // Squaring holds the middle tones down: a light of 0.5 goes only a quarter of the way from slate
  // to white.
  const float light = 0.3f * color.r + 0.5f * color.g + 0.2f * color.b;
  return Lerp(Color{0.42f, 0.47f, 0.58f, color.a}, kWhite.WithAlpha(color.a), light * light);
}

}  // namespace

void Painter::Draw(Quad quad) {
  const auto inherit = [this](Color color) {
    return (inherited.isGreyed ? Greyed(color) : color).WithAlpha(color.a * inherited.alpha);
  };
  quad.color = inherit(quad.color);
  if (quad.lowerColor) quad.lowerColor = inherit(*quad.lowerColor);
  batch.Add(quad, inherited.toCanvas, inherited.clip, canvasToWorld);
}

void Painter::Dress(Quad& quad, const Sprite& sprite, Vec2 size) {
  const float pixels = std::max(size.x, size.y) * PixelsPerUnit();
  // The first step that is large enough, so a picture is only ever scaled down: 150 pixels take
  // the side of 192. Anything past the last step uses the sprite's own texture.
  const int* side = std::ranges::find_if(kSpriteSides, [&](int each) { return static_cast<float>(each) >= pixels; });
  if (!sprite.IsVector() || side == std::end(kSpriteSides)) {
    quad.texture = &sprite.Texture();
    return;
  }
  // The ladder has ten steps, so the index fits in the four bits freed by the shift.
  const uint64_t key = reinterpret_cast<uintptr_t>(&sprite) << 4 | static_cast<uint64_t>(side - kSpriteSides);
  const QuadAtlas::Entry* entry = atlas.Find(key);
  quad.texels = (entry ? *entry : Keep(key, sprite.Rasterise(*side, *side))).texels;
  quad.texture = &atlas.Texture();
}

void Painter::DrawText(const TextLayout& text, Vec2 corner, Color color, float spread) {
  const float texel = text.size / GlyphField::kPixelsPerEm;
  // The field runs from 0 to 1 over twice its reach, so this is its change per unit of the
  // widget's space.
  Quad quad{.color = color, .texture = &atlas.Texture(), .slope = 1 / (2 * GlyphField::kReach * texel)};
  // At 0.5 lies the glyph's own edge. A lower level lies further out, and the floor of 0.1 limits
  // how fat an outline can get.
  quad.level = std::max(0.5f - spread * quad.slope, 0.1f);
  for (const TextLayout::Placed& placed : text.glyphs) {
    const uint64_t key = kGlyphKey | uint64_t{placed.glyph.face} << 16 | placed.glyph.index;
    const QuadAtlas::Entry* entry = atlas.Find(key);
    if (!entry) {
      const GlyphField field(placed.glyph);
      entry = &Keep(key, field.picture, field.corner);
    }
    const Vec2 upperLeft = corner + placed.pen + entry->origin * text.size, size = entry->pixels * texel;
    quad.box = {upperLeft - Vec2(0, size.y), upperLeft + Vec2(size.x, 0)};
    quad.texels = entry->texels;
    // Drawn at once, as the next glyph may clear the atlas that these texels point into.
    Draw(quad);
  }
}

float Painter::PixelsPerUnit() const {
  return glm::length(Vec3(canvasToWorld * inherited.toCanvas[0])) * view.pixelsPerUnit;
}

void Painter::Begin(const View& newView, bool depthTest) {
  view = newView;
  batch.Begin(view.worldToClip, depthTest);
}

void Painter::Paint(Canvas& canvas) {
  canvasToWorld = canvas.ToWorld(view);
  const auto paint = [this](const Rect& rect, const Inherited& state, void (Widget::*hook)(Painter&)) {
    // Set anew for each hook, since other rectangles may have been painted between this one's
    // Paint and its PaintOver.
    inherited = state;
    for (Widget* widget : rect.Widgets()) {
      if (widget->IsLive()) (widget->*hook)(*this);
    }
  };
  // All the widgets animate before any paints, so a Pop also moves the widgets that stand before
  // it on the same object.
  const auto enter = [&](const Rect& rect, Inherited& state) {
    for (const Widget* widget : rect.Widgets()) {
      if (widget->IsLive()) widget->Animate(state);
    }
    if (state.alpha > 0) paint(rect, state, &Widget::Paint);
    return state.alpha > 0;
  };
  const auto leave = [&](const Rect& rect, const Inherited& state) { paint(rect, state, &Widget::PaintOver); };
  WalkWidgets(canvas.Self(), &canvas, {}, enter, leave);
}

// A full atlas starts afresh, once all that waits to be drawn from it has been.
const QuadAtlas::Entry& Painter::Keep(uint64_t key, const Picture& picture, Vec2 origin) {
  if (const QuadAtlas::Entry* entry = atlas.Add(key, picture, origin)) return *entry;
  batch.Flush();
  atlas.Clear();
  const QuadAtlas::Entry* entry = atlas.Add(key, picture, origin);
  // A picture that does not fit even an empty atlas is kept as an empty one, so that its key is
  // found next time.
  return entry ? *entry : *atlas.Add(key, {}, origin);
}

}  // namespace engine
