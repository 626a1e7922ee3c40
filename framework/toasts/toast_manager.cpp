/*
 * Shows toasts from two pools of views, one for ordinary toasts and one for notices. A request
 * takes an idle view or creates one, fills in its text and hands it to Play, which records the
 * text and starts the animation.
 */
#include "framework/toasts/toast_manager.h"

#include <algorithm>

#include "framework/registry/singleton.h"
#include "framework/toasts/toast_reference.h"

namespace pelmora {
namespace {

std::string FillGaps(std::string text, std::string_view filling) {
  constexpr std::string_view kGap = "***";
  // The search resumes behind the inserted text, so a filling that itself contains the gap mark
  // cannot loop for ever. "Level ***" with "12" becomes "Level 12".
  for (size_t at = text.find(kGap); at != std::string::npos; at = text.find(kGap, at + filling.size())) {
    text.replace(at, kGap.size(), filling);
  }
  return text;
}

}  // namespace

void ToastManager::PlayToast(std::string_view message) {
  ToastReference& view = TakeView(toasts, toastObject);
  view.text->SetText(message);
  Play(view);
}

void ToastManager::PlayToast(ToastTextType toastTextType, std::string_view extraText) {
  ToastReference& view = TakeView(toasts, toastObject);
  const auto entry = std::ranges::find(toastTextReferences, toastTextType, &ToastTextReference::toastTextType);
  if (entry != toastTextReferences.end()) view.text->SetText(FillGaps(entry->localizedString.Text(), extraText));
  Play(view);
}

void ToastManager::PlayNotice(const engine::LocalizedString& message) {
  ToastReference& view = TakeView(notices, noticeObject);
  view.text->SetText(message);
  Play(view);
}

void ToastManager::OnWake() { BecomeSingleton(instance, *this); }

ToastReference& ToastManager::TakeView(Pool& pool, const Template& view) {
  for (const Ref<ToastReference>& each : pool) {
    // The animation alone decides whether a view is free, so a pool grows no larger than the most
    // toasts shown at once.
    if (!each->animation->IsPlaying()) return *each;
  }
  return *pool.emplace_back(view.Create<ToastReference>(Self()));
}

void ToastManager::Play(ToastReference& view) {
  shown.Add(view.text->Text());
  view.Play();
}

}  // namespace pelmora
