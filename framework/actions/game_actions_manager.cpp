/*
 * Queues game actions and starts the best waiting one when none is running. Adding an active
 * action, activating a queued one and ending one all lead to CheckGameActions, which does nothing
 * while `isActive` is set. That flag is cleared only when the action with `runningId` reports its
 * end.
 */
#include "framework/actions/game_actions_manager.h"

namespace pelmora {
namespace {

// Starting order, which differs from the order of the enum. A type missing here would never start.
constexpr GameActionType kByPriority[] = {
    GameActionType::CutScene,      GameActionType::ChangeBuildingSkin,
    GameActionType::LevelUpDialog, GameActionType::ShowNextBuilding,
    GameActionType::Tutorial,      GameActionType::OpenDialog,
    GameActionType::Hacker,        GameActionType::Other,
};

}  // namespace

void GameActionsManager::AddGameAction(GameActionReference& reference, bool active) {
  reference.id = nextId++;
  reference.OnEndAction.Add(this, &GameActionsManager::OnEndAction);
  gameActionReferences.emplace_back(reference);
  if (!active) return;
  reference.active = true;
  CheckGameActions();
}

void GameActionsManager::ActiveGameAction(int id) {
  for (const Ref<GameActionReference>& reference : gameActionReferences) {
    if (!reference || reference->id != id) continue;
    reference->active = true;
    // Returns straight away because the check can change the vector this loop is walking through.
    return CheckGameActions();
  }
}

void GameActionsManager::OnEndAction(int id) {
  for (int i = Count(gameActionReferences) - 1; i >= 0; --i) {
    const Ref<GameActionReference> reference = gameActionReferences[i];
    if (!reference || reference->id != id) continue;
    reference->active = false;
    // The subscription ends with the queue entry; otherwise queuing the same action again would
    // add a second one.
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
      // Both fields are set before the start is raised, so an action that ends inside its own
      // start is recognised as the running one.
      isActive = true;
      runningId = reference->id;
      return reference->OnStartAction();
    }
  }
}

}  // namespace pelmora
