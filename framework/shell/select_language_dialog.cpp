#include "framework/shell/select_language_dialog.h"

#include "engine/ui/toggle.h"

namespace pelmora {

void SelectLanguageDialog::OnWake() {
  DefaultToggle.Toggle->SetOn(true);
  Service<engine::Localization>().Select(DefaultToggle.Locale);
}

Ref<engine::Toggle> SelectLanguageDialog::ToggleOf(engine::Locale locale) const {
  for (const LanguageReference& reference : languageReferences) {
    if (reference.Locale == locale) return reference.Toggle;
  }
  return {};
}

// The texts turn to the chosen language before the player confirms it, so that the question is asked in it.
void SelectLanguageDialog::OnClickOpenQuestion() {
  for (const LanguageReference& reference : languageReferences) {
    if (!reference.Toggle->IsOn()) continue;
    currentLanguageReference = &reference;
    Service<engine::Localization>().Select(reference.Locale);
    questionDialog->SetActive(true);
    return;
  }
}

void SelectLanguageDialog::OnClickApplyLanguage() {
  if (!currentLanguageReference) return;
  OnSelectedLanguage.Raise(currentLanguageReference->Locale);
  Self().SetActive(false);
}

}  // namespace pelmora
