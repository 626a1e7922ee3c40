#include "framework/actions/game_actions_manager.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr GameActionType kByPriority[] = {
    GameActionType::CutScene,      GameActionType::ChangeBuildingSkin,
    GameActionType::LevelUpDialog, GameActionType::ShowNextBuilding,
    GameActionType::Tutorial,      GameActionType::OpenDialog,
    GameActionType::Hacker,        GameActionType::Other,
};

}  // namespace

// An entry that is queued already, waiting or running, keeps its place and its id: were it given a new one, the end
// that its owner reports would never name the running action, and nothing would start again in this scene.
void GameActionsManager::AddGameAction(GameActionReference& reference, bool active) {
  if (!IsQueued(reference)) {
    reference.id = nextId++;
    reference.OnEndAction.Add(this, &GameActionsManager::OnEndAction);
    gameActionReferences.emplace_back(reference);
  }
  if (!active) return;
  reference.active = true;
  CheckGameActions();
}

bool GameActionsManager::IsQueued(const GameActionReference& reference) const {
  return std::ranges::any_of(gameActionReferences,
                             [&](const Ref<GameActionReference>& each) { return each.Get() == &reference; });
}

void GameActionsManager::ActiveGameAction(int id) {
  for (const Ref<GameActionReference>& reference : gameActionReferences) {
    if (!reference || reference->id != id) continue;
    reference->active = true;
    return CheckGameActions();
  }
}

void GameActionsManager::OnEndAction(int id) {
  for (int i = Count(gameActionReferences) - 1; i >= 0; --i) {
    const Ref<GameActionReference> reference = gameActionReferences[i];
    if (!reference || reference->id != id) continue;
    reference->active = false;
    reference->OnEndAction.Remove(this, &GameActionsManager::OnEndAction);
    gameActionReferences.erase(gameActionReferences.begin() + i);
    // An action that was only waiting leaves the running one running.
    if (id == runningId) {
      isActive = false;
      runningId = -1;
    }
    break;
  }
  CheckGameActions();
}

void GameActionsManager::CheckGameActions() {
  if (isActive) return;
  std::erase(gameActionReferences, nullptr);  // Their owners are gone.
  for (const GameActionType type : kByPriority) {
    for (const Ref<GameActionReference>& reference : gameActionReferences) {
      if (reference->gameActionType != type || !reference->active) continue;
      isActive = true;
      runningId = reference->id;
      return reference->OnStartAction();
    }
  }
}

}  // namespace pelmora
