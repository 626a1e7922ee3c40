/*
 * Edits one line of text, fed by the Input service while the field has the focus. Focus and
 * DropFocus are a pair: what one registers the other removes, and `focused` remembers the field
 * that holds it. Typing, Backspace and calls from code all end in SetTextSilently, which filters
 * the text and brings the label and the placeholder into line with it.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/core/per_game.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

constexpr char32_t kZeros[] = {'0', 0x660, 0x6F0};
constexpr double kBlinkSeconds = 1;

PerGame<Ref<TextInput>> focused;

}  // namespace

void TextInput::SetText(std::string_view newText) {
  const std::string old = text;
  SetTextSilently(newText);
  if (text == old) return;
  const std::string told = text;  // A handler may set the text again.
  changed.Invoke(std::string_view(told));
  OnChanged.Raise(told);
}

void TextInput::SetTextSilently(std::string_view newText) {
  text = Filtered(newText);
  typedAt = Time().RealNow();
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
}

void TextInput::Focus() {
  if (hasFocus || !IsLive()) return;
  // The old field has to let go first: its DropFocus clears `focused` and `wantsText`, which would
  // undo what is set below.
  if (*focused) (*focused)->EndEditing();
  *focused = *this;
  hasFocus = true;
  typedAt = Time().RealNow();
  Input& input = Service<Input>();
  input.wantsText = true;
  input.OnText.Add(this, &TextInput::Type);
  input.OnKey.Add(this, &TextInput::PressKey);
  Service<PointerRouter>().OnPress.Add(this, &TextInput::NoticePress);
}

void TextInput::PaintOver(Painter& painter) {
  // Each change of the text resets typedAt, so the caret stays visible for the half second after a
  // key.
  if (!hasFocus || std::fmod(Time().RealNow() - typedAt, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const TextLayout& layout = label->Layout();
  const Vec2 end = Self().ToLocal(label->Self().ToWorld({label->Area().LocalBox().min + layout.end, 0}));
  painter.Draw({.box = Box::Around(end, {2, layout.size * 1.2f}), .color = label->color, .radius = 1});
}

void TextInput::OnWake() {
  Control::OnWake();
  SetTextSilently(text);
}

void TextInput::Type(std::string_view typed) { SetText(text + std::string(typed)); }

void TextInput::PressKey(std::string_view key) {
  if (key == "Return" || key == "Keypad Enter" || key == "Escape") return EndEditing();
  if (key != "Backspace" || text.empty()) return;
  // A whole code point is removed, since dropping one byte could leave broken UTF-8.
  std::u32string characters = DecodeUtf8(text);
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void TextInput::NoticePress(const Hit& hit) {
  if (hit.object.Get() != &Self()) EndEditing();
}

void TextInput::EndEditing() {
  if (!hasFocus) return;
  // The focus goes first, so that a handler finds HasFocus false and may call Focus again.
  DropFocus();
  const std::string told = text;
  ended.Invoke(std::string_view(told));
  OnEnded.Raise(told);
}

void TextInput::DropFocus() {
  if (!std::exchange(hasFocus, false)) return;
  *focused = nullptr;
  Input& input = Service<Input>();
  input.wantsText = false;
  input.OnText.Remove(this, &TextInput::Type);
  input.OnKey.Remove(this, &TextInput::PressKey);
  Service<PointerRouter>().OnPress.Remove(this, &TextInput::NoticePress);
}

std::string TextInput::Filtered(std::string_view raw) const {
  std::u32string kept;
  for (const char32_t character : DecodeUtf8(raw)) {
    if (Count(kept) >= limit) break;
    if (content == Content::Any && character >= ' ') kept += character;
    for (const char32_t zero : kZeros) {
      // 0x6F5 lies 5 above 0x6F0 and is kept as '5'. A character in none of the three ranges is
      // dropped.
      if (content == Content::Digits && character >= zero && character <= zero + 9) kept += '0' + (character - zero);
    }
  }
  return EncodeUtf8(kept);
}

}  // namespace engine
