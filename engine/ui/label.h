#pragma once

#include "engine/text/localized_string.h"
#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// A text in its rectangle, in any mix of Persian and Latin. It shrinks to fit, and is shaped only when it is drawn or
/// its rectangle fits it. Lengths are design pixels.
class Label : public Widget {
 public:
  /// `Start` and `End` follow the locale.
  enum class Align { Center, Start, End, Left, Right };
  enum class VerticalAlign { Middle, Top, Bottom };

  float size = 22;
  float shrink = 0.6f;  ///< The share of its size that it may go down to.
  FontWeight weight = FontWeight::SemiBold;
  Color color = Color::FromHex(0x2B3A55);
  float outline = 0;  ///< At most a sixth of the size shows.
  Color outlineColor = Color::FromHex(0x2B3A55);
  Align align = Align::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = false;
  float characterSpacing = 0;   ///< In ems.
  bool forceFix = false;        ///< Runs right to left even without a Persian letter.
  bool preserveNumbers = true;  ///< If not, digits among Persian words become Persian.

  /// What it shows now.
  const std::string& Text() const;

  /// Setting the text that it has costs one comparison.
  void SetText(std::string_view plain);

  /// A text that goes on following the locale: `SetText(levelText.With(3))`. Setting the one it has is cheap too.
  void SetText(LocalizedString localized);

  /// Fills the {0}, {1}... of the text that the data gave it.
  template <class... Values>
  void SetArguments(const Values&... values) {
    SetText(text.With(values...));
  }

  Tween TintTo(Color newColor, float seconds) { return tween::Field(*this, color, newColor, seconds); }
  Tween FadeTo(float alpha, float seconds) { return tween::Field(*this, color.a, alpha, seconds); }

  /// The text as it is set in the rectangle.
  const TextLayout& Layout() { return LaidOut(drawn, Area().Size()); }

  void Paint(Painter& painter) override;
  float ContentWidth() override;
  float ContentHeight(float width) override;

 private:
  /// A layout with what it was made from.
  struct Cached {
    TextLayout layout;
    TextStyle style;
    Vec2 box{-1, -1};
    uint32_t version = 0;
  };

  void Show(std::string_view plain) { SetText(plain); }
  void NoteChange();
  TextStyle Style() const;
  const TextLayout& LaidOut(Cached& cached, Vec2 box);

  LocalizedString text;
  bool isPlain = false;  ///< Code has written over `text`.
  mutable std::string shown;
  mutable std::optional<Locale> shownLocale;
  mutable uint32_t version = 0;
  Cached drawn, unwrapped, wrapped;

  BIND_FIELDS(text, size, shrink, weight, color, outline, outlineColor, align, vertical, wrap, characterSpacing,
              forceFix, preserveNumbers)
  BIND_METHODS(Show)
};

}  // namespace engine
