/*
 * Slides the belt's texture while the exercise runs, in place of the base class's clip. The base
 * calls PlayUsingAnimation and StopUsingAnimation around each exercise, and SetSkin moves a
 * running slide to the new skin's belt.
 */
#include "game/simulation/sport_machines/treadmill.h"

#include "engine/render/model.h"
#include "game/progression/building_skins/building_skin_controller.h"

namespace pelmora {
namespace {

constexpr Vec2 kBeltAtRest{1, 1};

}  // namespace

void Treadmill::OnBound() {
  SportMachine::OnBound();
  CheckPerSkin("skinsMeshRenderers", skinsMeshRenderers.size(), Skins());
}

void Treadmill::OnWake() {
  StopUsingAnimation();
  SportMachine::OnWake();
}

void Treadmill::OnFirstRun() {
  SportMachine::OnFirstRun();
  if (Skins()) Skins()->OnSetSkin.Add(this, &Treadmill::SetSkin);
}

void Treadmill::PlayUsingAnimation() {
  beltAnimation.Stop();
  beltAnimation = Start(RunBelt(ForSkin(skinsMeshRenderers, Skins())));
}

void Treadmill::StopUsingAnimation() {
  beltAnimation.Stop();
  // Resets the belts of all skins, so the one being left keeps no offset.
  for (const Ref<engine::Model>& belt : skinsMeshRenderers) belt->textureOffset = kBeltAtRest;
}

void Treadmill::SetSkin() {
  StopUsingAnimation();
  if (IsSporting()) PlayUsingAnimation();
}

Routine Treadmill::RunBelt(Ref<engine::Model> belt) {
  // Has no end of its own; it runs until beltAnimation is stopped.
  while (true) {
    belt->textureOffset.y += animationRate;
    co_await NextFrame();
  }
}

}  // namespace pelmora
