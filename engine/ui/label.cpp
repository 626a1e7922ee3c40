#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// The outline is drawn again this much of its thickness lower, which seats the text on what is behind it.
constexpr float kOutlineDrop = 0.6f;

}  // namespace

const std::string& Label::Text() const {
  const Locale locale = Service<Localization>().Selected();
  if (!isPlain && std::exchange(shownLocale, locale) != locale) {
    shown = text.Text();
    ++version;
  }
  return shown;
}

void Label::SetText(std::string_view plain) {
  if (std::exchange(isPlain, true) && shown == plain) return;
  shown = plain;
  NoteChange();
}

void Label::SetText(LocalizedString localized) {
  // It follows the locale by itself, so the text that it has already need not be shaped again.
  if (!isPlain && text == localized) return;
  text = std::move(localized);
  isPlain = false;
  shownLocale.reset();
  NoteChange();
}

void Label::NoteChange() {
  ++version;
  if (Area().Fits(0) || Area().Fits(1)) Area().MarkLayoutDirty();
}

void Label::Paint(Painter& painter) {
  const Box box = Area().LocalBox();
  if (color.a <= 0 || !painter.Shows(box.Grown(size))) return;
  const TextLayout& layout = Layout();
  if (outline > 0) {
    // All outlines go under all letters, or they would cut the joins of Persian words.
    const Color around = outlineColor.WithAlpha(outlineColor.a * color.a);
    const float thickness = outline * layout.size / std::max(size, 1.0f);
    painter.DrawText(layout, box.min - Vec2(0, thickness * kOutlineDrop), around, thickness);
    painter.DrawText(layout, box.min, around, thickness);
  }
  painter.DrawText(layout, box.min, color);
}

float Label::ContentWidth() { return LaidOut(unwrapped, {kUnbounded, kUnbounded}).extent.x; }
float Label::ContentHeight(float width) { return LaidOut(wrapped, {width, kUnbounded}).extent.y; }

TextStyle Label::Style() const {
  const bool rightToLeft = Service<Localization>().IsRightToLeft();
  const float start = rightToLeft ? 1 : 0;
  const float across[] = {0.5f, start, 1 - start, 0, 1}, up[] = {0.5f, 1, 0};
  return {.size = size,
          .leastSize = size * Clamp01(shrink),
          .weight = weight,
          .spacing = characterSpacing,
          .alignment = {across[static_cast<int>(align)], up[static_cast<int>(vertical)]},
          .wraps = wrap,
          .prefersRightToLeft = rightToLeft,
          .forcesRightToLeft = forceFix,
          .persianDigits = !preserveNumbers};
}

const TextLayout& Label::LaidOut(Cached& cached, Vec2 box) {
  const std::string& current = Text();
  const TextStyle style = Style();
  if (cached.version != version || cached.box != box || cached.style != style) {
    cached = {LayOutText(current, style, box), style, box, version};
  }
  return cached.layout;
}

}  // namespace engine
