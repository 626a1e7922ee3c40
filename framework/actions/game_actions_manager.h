#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

enum class GameActionType {
  Other,
  ChangeBuildingSkin,
  Hacker,
  LevelUpDialog,
  ShowNextBuilding,
  CutScene,
  OpenDialog,
  Tutorial,
};

/// Something that takes over the screen or the camera for a while. Its owner keeps it, and may queue it again.
struct GameActionReference : Tracked {
  explicit GameActionReference(GameActionType type = GameActionType::Other) : gameActionType(type) {}

  /// The owner's report that the action is over. It does nothing unless the action is queued.
  void End() { OnEndAction.Raise(id); }

  int id = 0;  ///< Given when it is queued.
  Callback<> OnStartAction;
  Event<int> OnEndAction;
  bool active = false;  ///< It may start.
  GameActionType gameActionType;
};

/// Lets one action run at a time: the waiting one of the highest priority, and among equals the first queued.
/// An action may start inside any of these calls. One that never reports its end blocks all later ones.
class GameActionsManager : public Component {
 public:
  /// An action that is not `active` is held back until ActiveGameAction.
  void AddGameAction(GameActionReference& reference, bool active);
  void ActiveGameAction(int id);

  /// Ends a queued action. The queue goes on only if it was the running one: one that was still waiting just leaves.
  void OnEndAction(int id);
  void CheckGameActions();

  bool IsActive() const { return isActive; }

 private:
  bool isActive = false;                                       ///< An action is running.
  std::vector<Ref<GameActionReference>> gameActionReferences;  ///< In queuing order, the running one included.
  int nextId = 0;
  int runningId = -1;
};

}  // namespace pelmora
