#pragma once

#include <gmock/gmock.h>

#include "app/component_types.h"
#include "engine/render/camera.h"
#include "framework/registry/service_locator.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/simulation/player/player.h"
#include "tests/support/stage.h"

namespace pelmora {

/// The shipped game scene, as a new player finds it.
class ShellScene : public testing::Test, public test::Stage {
 protected:
  ShellScene() {
    AddComponentTypes(types);
    world.Service<engine::Scenes>().LoadNow("GamePlay 1");
    RunSeconds(2);
    // A newcomer's first walk ends the lesson that holds the queue of full-screen actions.
    if (Object* lesson = world.Root().Find("Lessons/Walk Lesson"); lesson && lesson->IsActiveInScene()) {
      lesson->Get<TutorialDialog>().OnClickCloseDialog();
    }
  }

  Vec3 PlayerPosition() { return Locate<Player>()->Self().Position(); }

  Object& MarkBesidePlayer(Vec3 offset) {
    Object& mark = world.Root().AddChild("Mark");
    mark.SetPosition(PlayerPosition() + offset);
    return mark;
  }
};

}  // namespace pelmora
