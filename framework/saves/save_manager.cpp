#include "framework/saves/save_manager.h"

#include "engine/data/scenes.h"
#include "framework/progress/game_data_loader.h"
#include "framework/vocabulary.h"
#include "platform/device.h"

namespace pelmora {
namespace {

PerGame<int> occurrenceLocShowedId;

platform::SaveStore& TheStore() { return Service<platform::Device>().store; }

}  // namespace

void SaveManager::SaveTogether(const std::function<void()>& saves) { TheStore().Together(saves); }

void SaveManager::RemoveKey(Key key) {
  if (!TheStore().Remove(key)) log::Warning("Not Deleted Key : {}", TheStore().WriteFailure());
}

void SaveManager::DeleteAllSaves() {
  GameDataLoader::SetData();
  TheStore().Clear();
  Service<platform::Device>().preferences.DeleteAll();
  Service<engine::Scenes>().Load("Splash Screen");
}

std::string SaveManager::RawText() { return TheStore().RawText(); }

bool SaveManager::ReplaceRawText(std::string_view text) { return TheStore().ReplaceRawText(text); }

std::string SaveManager::GetOccurrenceLocShowedUniqueID() {
  return fmt::format("{}{}", (*occurrenceLocShowedId)++, OccurrenceLocShowed);
}

const platform::Json* SaveManager::Find(Key key) { return TheStore().Find(key); }

void SaveManager::Store(Key key, platform::Json value) { TheStore().Set(key, std::move(value)); }

void SaveManager::FailWrongType(Key key) {
  throw std::runtime_error(fmt::format("what is saved under {} is not of the type that the game expects", key));
}

}  // namespace pelmora
