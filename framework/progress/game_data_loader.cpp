#include "framework/progress/game_data_loader.h"

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"

namespace pelmora {
namespace {

PerGame<std::optional<GameData>> gameData;

}  // namespace

GameData& GameDataLoader::Record() {
  if (!*gameData) *gameData = SaveManager::Load<GameData>(SaveManager::GameData);
  return **gameData;
}

}  // namespace pelmora
