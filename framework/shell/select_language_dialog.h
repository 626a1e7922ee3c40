#pragma once

#include "engine/text/localization.h"
#include "framework/vocabulary.h"

namespace engine {
class Toggle;
}

namespace pelmora {

/// The first question of a new game where the store does not decide it: the language, and with it the edition.
class SelectLanguageDialog : public Component {
 public:
  /// One offered language.
  struct LanguageReference {
    Ref<engine::Toggle> Toggle;
    engine::Locale Locale = engine::Locale::en;

    BIND_FIELDS(Toggle, Locale)
  };

  /// The choice of that language, if it is offered.
  Ref<engine::Toggle> ToggleOf(engine::Locale locale) const;

  void OnClickOpenQuestion();
  void OnClickApplyLanguage();

  /// The choice, once confirmed.
  Event<engine::Locale> OnSelectedLanguage;

 private:
  void OnWake() override;

  LanguageReference DefaultToggle;
  Ref<Object> questionDialog;  ///< Asks the player to confirm.
  std::vector<LanguageReference> languageReferences;
  const LanguageReference* currentLanguageReference = nullptr;

  BIND_FIELDS(DefaultToggle, questionDialog, languageReferences)
  BIND_METHODS(OnClickOpenQuestion, OnClickApplyLanguage)
};

}  // namespace pelmora
