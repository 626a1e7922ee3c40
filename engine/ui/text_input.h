#pragma once

#include "engine/ui/control.h"

namespace engine {

class Label;
struct Hit;

/// One line that the player types. A tap gives it the focus; Return, or a press elsewhere, ends the editing.
class TextInput : public Control {
 public:
  /// `Digits` also takes Persian and Arabic digits, and keeps them as Latin ones.
  enum class Content { Any, Digits };

  int limit = 200;  ///< In characters.
  Content content = Content::Any;
  Actions changed, ended;  ///< With the text.
  Event<std::string_view> OnChanged, OnEnded;

  const std::string& Text() const { return text; }
  void SetText(std::string_view newText);

  /// Tells nobody.
  void SetTextSilently(std::string_view newText);

  bool HasFocus() const { return hasFocus; }
  void Focus();

  const Actions* BoundActions() const override { return &changed; }
  void PaintOver(Painter& painter) override;

 private:
  void OnWake() override;
  void OnDisable() override { DropFocus(); }
  void OnTap() override { Focus(); }

  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  void NoticePress(const Hit& hit);
  void EndEditing();
  void DropFocus();
  std::string Filtered(std::string_view raw) const;

  std::string text;
  Ref<Label> label;                 ///< A child that shows the text.
  OptionalRef<Object> placeholder;  ///< Shown while the text is empty.
  bool hasFocus = false;
  double typedAt = 0;

  BIND_BASE(Control)
  BIND_FIELDS(text, label, placeholder, limit, content, changed, ended)
  BIND_METHODS(SetText)
};

}  // namespace engine
