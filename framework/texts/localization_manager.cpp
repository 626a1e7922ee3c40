/*
 * Looks texts up for the selected locale and passes locale changes on to listeners, after a first
 * announcement that waits for the Answers phase.
 */
#include "framework/texts/localization_manager.h"

#include "framework/registry/service_locator.h"

namespace pelmora {

void LocalizationHandlerSystem::Initialize() { Current = Service<LocalizationHandlerSystem>(); }

LocalizationHandlerSystem::LocalizationHandlerSystem(engine::World& world)
    : world(world), localization(world.Service<engine::Localization>()) {
  // Raised from the constructor, the first events would reach nobody, as no listener can have
  // subscribed yet.
  world.On(engine::Phase::Answers).Add(this, &LocalizationHandlerSystem::FinishInitializing);
}

std::string LocalizationHandlerSystem::GetTableString(std::string_view key) const {
  Ref<LocalizationManager> manager;
  const engine::Localization::Entry* entry = localization.Find(key);
  // The manager only has to be present; its value is not used. Either lack gives the same message.
  if (entry && ServiceLocator::Current().Get(manager)) return localization.Text(*entry);
  const std::string complaint = fmt::format("table not loaded, key: {}", key);
  log::Error("{}", complaint);
  return complaint;
}

void LocalizationHandlerSystem::FinishInitializing() {
  // Removing itself first keeps the initial announcement to one run.
  world.On(engine::Phase::Answers).Remove(this, &LocalizationHandlerSystem::FinishInitializing);
  OnInitializeOperation.Raise();
  OnLocaleChange.Raise(locale());
  localization.OnChanged.Add(this, &LocalizationHandlerSystem::AnnounceChange);
}

void LocalizationHandlerSystem::AnnounceChange(Locale selected) {
  SelectedLocaleChanged.Raise(selected);
  OnLocaleChange.Raise(selected);
}

}  // namespace pelmora
