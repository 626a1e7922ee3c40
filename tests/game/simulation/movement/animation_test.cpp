/*
 * Checks that the characters' animation controllers put their animators into the right state. A
 * small scene gives the player a controller without an animator, a skin to hand over later, and a
 * customer whose animator has bare states named after what it does. Calls on a controller change
 * that state, and the tests read it back by name, parameter or time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/motion/types.h"
#include "game/simulation/movement/animation_controller.h"
#include "game/simulation/movement/customer_animation_controller.h"
#include "game/simulation/movement/types.h"
#include "tests/support/stage.h"

namespace pelmora {
namespace {

using engine::Animator;

struct CharacterAnimation : testing::Test, test::Stage {
  CharacterAnimation() {
    // The types are registered before Load, whose text names their components.
    engine::AddMotionTypes(types);
    AddMovementTypes(types);
    Load(R"(
- {name: Player, AnimationController: {}}
- {name: Skin, Animator: {graph: {parameters: {run: 0, carry: false, sleep: false}, states: {idle: {}}}}}
- name: Customer
  CustomerAnimationController:
    MyAnimator: .
    sportingAnimationInfos: [{ID: 2, Sporting: pedal, Wait: sit, Sleep: doze}]
  AnimationEventController: {action: CustomerAnimationController.OnEndAngryAnimation}
  AnimationStartPointRandomizer:
  Animator:
    graph:
      parameters: {sport_normalized_time: 0}
      states:
        idle: {}
        run: {}
        runCarry: {}
        idleCarry: {}
        calling: {}
        sit: {}
        doze: {}
        angry: {clip: {length: 0.5, events: [{call: AnimationEventController.OnCallAction}]}}
        pedal: {offsetBy: sport_normalized_time, behaviours: [AnimationStartPointRandomizer]}
)");
  }
};

TEST_F(CharacterAnimation, ANewSkinGoesOnAsTheCharacterWasAndTinyChangesOfSpeedAreIgnored) {
  auto& controller = Find<AnimationController>("Player");
  Animator& skin = Find<Animator>("Skin");
  controller.Walking(1);
  controller.Carrying(true);
  // The controller had no animator while it was told to walk and carry, so it has to remember both
  // and pass them to the new skin.
  controller.SetAnimator(skin);
  // A change of 0.005 is too small to be passed on, so the skin keeps exactly 1.
  controller.Walking(0.995f);
  EXPECT_EQ(skin.GetFloat("run"), 1);
  EXPECT_TRUE(skin.GetBool("carry"));

  // Zero has to get through, or the character would go on running on the spot.
  controller.Walking(0);
  controller.Carrying(false);
  controller.Sleep(true);
  EXPECT_EQ(skin.GetFloat("run"), 0);
  EXPECT_FALSE(skin.GetBool("carry"));
  EXPECT_TRUE(skin.GetBool("sleep"));
}

TEST_F(CharacterAnimation, ACustomerPlaysTheStateForWhatItIsDoing) {
  auto& customer = Find<CustomerAnimationController>("Customer");
  // The steps share one customer, and each starts from the state the last one left. Sporting(7)
  // finds no entry, since the scene knows ID 2 alone, so the state stays. Problem(false) after an
  // exercise gives doze, and a second one gives idle. Angry ends by itself: its 0.5 s clip calls
  // back at its end, so 0.6 s leads to idle.
  const std::pair<std::function<void()>, const char*> story[] = {
      {[&] { customer.NormalState(true, true); }, "runCarry"},
      {[&] { customer.NormalState(false, true); }, "idleCarry"},
      {[&] { customer.Sporting(7); }, "idleCarry"},
      {[&] { customer.Problem(true); }, "calling"},
      {[&] { customer.WaitSporting(2); }, "sit"},
      {[&] { customer.Sporting(2); }, "pedal"},
      {[&] { customer.Problem(false); }, "doze"},
      {[&] { customer.Problem(false); }, "idle"},
      {[&] { customer.Sporting(2); }, "pedal"},
      {[&] { customer.NormalState(true, false); }, "run"},
      {[&] { customer.Problem(true); }, "calling"},
      {[&] { customer.Angry(); }, "angry"},
      {[&] { RunSeconds(0.6); }, "idle"},
  };
  for (const auto& step : story) {
    step.first();
    // The address difference is the index of the step, counted from 0.
    EXPECT_EQ(customer.MyAnimator->StateName(), step.second) << "step " << &step - story;
  }
}

TEST_F(CharacterAnimation, EachExerciseStartsAtAnotherPointOfItsLoop) {
  auto& customer = Find<CustomerAnimationController>("Customer");
  customer.Sporting(2);
  const float first = customer.MyAnimator->NormalizedTime();
  // Leaves the exercise so that the next call enters it anew. No frames run in between, so a
  // different time comes from the start offset and not from playing on.
  customer.WaitSporting(2);
  customer.Sporting(2);
  EXPECT_NE(customer.MyAnimator->NormalizedTime(), first);
}

}  // namespace
}  // namespace pelmora
