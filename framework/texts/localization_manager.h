#pragma once

#include <span>

#include "engine/text/localization.h"
#include "framework/vocabulary.h"

namespace pelmora {

using engine::Locale;

/// Looks texts up by key, and tells of the selected locale. There is one for the run.
class LocalizationHandlerSystem : public Tracked {
 public:
  static inline Ref<LocalizationHandlerSystem> Current;

  /// Makes Current unless there is one.
  static void Initialize();

  explicit LocalizationHandlerSystem(engine::World& world);

  /// In the selected locale. Without that key, or without the scene's LocalizationManager, it logs an error and
  /// answers with the error's text.
  std::string GetTableString(std::string_view key) const;

  Locale locale() const { return localization.Selected(); }
  std::span<const Locale> GetAvailableLocales() const { return engine::kLocales; }

  Event<> OnInitializeOperation;        ///< Once, in the first frame after it was made.
  Event<Locale> OnLocaleChange;         ///< Then, and at every change.
  Event<Locale> SelectedLocaleChanged;  ///< At every change only.

 private:
  void FinishInitializing();
  void AnnounceChange(Locale selected);

  engine::World& world;
  engine::Localization& localization;
};

/// The scene's service for texts that code picks by key.
class LocalizationManager : public Component {
 public:
  std::string GetLocalizedString(std::string_view keyString) const {
    return LocalizationHandlerSystem::Current->GetTableString(keyString);
  }

 private:
  void OnWake() override { LocalizationHandlerSystem::Initialize(); }
};

}  // namespace pelmora
