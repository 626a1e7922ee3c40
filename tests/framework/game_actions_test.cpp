/*
 * Drives GameActionsManager with actions that record their name in `heard` as they start, so each
 * test reads the start order from that list. The manager starts an action inside AddGameAction,
 * ActiveGameAction or the End() of the one before, so no frames need to run here. An action holds
 * the queue until End() is called on it, and the tests call that by hand to decide when the next
 * may go.
 */
#include <deque>

#include "framework/actions/game_actions_manager.h"
#include "tests/framework/framework_stage.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using Type = GameActionType;

struct ActionQueue : test::FrameworkStage {
  // `active` false queues the action without letting it start. The callback is set before
  // AddGameAction, which on an idle queue starts the action within the call.
  GameActionReference& Queue(Type type, std::string name, bool active = true) {
    GameActionReference& action = actions.emplace_back(type);
    action.OnStartAction = {this, [this, &action, name] {
                              heard.push_back(name);
                              running = &action;
                            }};
    manager.AddGameAction(action, active);
    return action;
  }

  GameActionsManager& manager = world.Root().AddChild("Queue").Add<GameActionsManager>();
  // A deque, because the start callbacks and the tests keep references to its elements:
  // emplace_back on a deque leaves those valid, where a vector could move them.
  std::deque<GameActionReference> actions;
  // The last action to start. The draining loop clears it before calling End(), since End() may
  // start the next action and set it again.
  GameActionReference* running = nullptr;
};

TEST_F(ActionQueue, OneRunsAtATimeByPriorityAndThenInQueuingOrder) {
  // Starts at once on the empty queue, so it stays in front of all that is queued later, whatever
  // its priority.
  Queue(Type::Other, "first");
  for (const Type type : {Type::Other, Type::Hacker, Type::OpenDialog, Type::Tutorial, Type::ShowNextBuilding,
                          Type::LevelUpDialog, Type::ChangeBuildingSkin, Type::CutScene}) {
    Queue(type, std::string(EnumName(type)));
  }
  Queue(Type::OpenDialog, "second dialog");
  EXPECT_THAT(heard, ElementsAre("first"));
  while (running) std::exchange(running, nullptr)->End();
  EXPECT_THAT(heard, ElementsAre("first", "CutScene", "ChangeBuildingSkin", "LevelUpDialog", "ShowNextBuilding",
                                 "Tutorial", "OpenDialog", "second dialog", "Hacker", "Other"));
  EXPECT_FALSE(manager.IsActive());
}

TEST_F(ActionQueue, AHeldActionWaitsToBeActivatedAndAnEndedIdIsForgotten) {
  GameActionReference& held = Queue(Type::CutScene, "held", false);
  // An id that no action has must start nothing, not even the held one.
  manager.ActiveGameAction(99);
  EXPECT_TRUE(heard.empty());
  manager.ActiveGameAction(held.id);
  Queue(Type::Other, "next");
  Queue(Type::Other, "last");
  held.End();
  // Ends `held` a second time, by id. If that still counted, "next" would be taken as finished and
  // "last" would start.
  manager.OnEndAction(held.id);
  EXPECT_THAT(heard, ElementsAre("held", "next"));
}

TEST_F(ActionQueue, EndingAnActionThatHadNotStartedLeavesTheRunningOneAlone) {
  GameActionReference& first = Queue(Type::Tutorial, "running");
  // Withdraws a waiting action: it must leave the queue without freeing the place of the running
  // one.
  Queue(Type::Other, "withdrawn").End();
  Queue(Type::Other, "next");
  EXPECT_THAT(heard, ElementsAre("running"));
  EXPECT_TRUE(manager.IsActive());
  first.End();
  EXPECT_THAT(heard, ElementsAre("running", "next"));
}

TEST_F(ActionQueue, AnActionQueuedAgainWhileItRunsOrWaitsIsQueuedOnceAndItsOneEndFreesTheQueue) {
  GameActionReference& running = Queue(Type::Tutorial, "running");
  const int runningId = running.id;
  GameActionReference& waiting = Queue(Type::Other, "waiting");
  const int waitingId = waiting.id;
  // Neither call may add a second entry or hand out a new id. A second entry would need a second
  // End(), and the queue would stay blocked after the first.
  manager.AddGameAction(running, true);
  manager.AddGameAction(waiting, true);
  EXPECT_EQ(running.id, runningId);
  EXPECT_EQ(waiting.id, waitingId);
  EXPECT_THAT(heard, ElementsAre("running")) << "a running action does not start again";

  running.End();
  EXPECT_THAT(heard, ElementsAre("running", "waiting"));
  waiting.End();
  EXPECT_FALSE(manager.IsActive());
  EXPECT_FALSE(manager.IsQueued(waiting));
  Queue(Type::Other, "later");
  EXPECT_THAT(heard, ElementsAre("running", "waiting", "later"));
}

TEST_F(ActionQueue, AnActionMayEndAtItsStartAndAWaitingOneGoesWithItsOwner) {
  GameActionReference& blocker = Queue(Type::CutScene, "blocker");
  GameActionReference brief(Type::LevelUpDialog);
  // Ends itself from inside its own start, so the manager must cope with End() before the start
  // has returned.
  brief.OnStartAction = {&brief, &GameActionReference::End};
  manager.AddGameAction(brief, true);
  {
    GameActionReference orphan(Type::Tutorial);
    manager.AddGameAction(orphan, true);
  }
  // The orphan is destroyed by now. Had its entry stayed, nothing could end it and "last" would
  // never start.
  Queue(Type::Other, "last");
  blocker.End();
  EXPECT_THAT(heard, ElementsAre("blocker", "last"));
}

}  // namespace
}  // namespace pelmora
