#include "game/simulation/sport_machines/asiab.h"

#include "engine/motion/clip_player.h"
#include "game/progression/building_skins/building_skin_controller.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/items/position_controller.h"
#include "game/simulation/movement/move_controller.h"

namespace pelmora {

void Asiab::OnFirstRun() {
  if (Skins()) Skins()->OnSetSkin.Add(this, &Asiab::SetSkin);
}

void Asiab::PlayUsingAnimation() { Animation().Play(); }

void Asiab::CustomerInPosition(Customer& customer) {
  SportMachine::CustomerInPosition(customer);
  // Seats go by arrival, but a walk ends facing as the seat that was kept for it does: the wrong way for one who has
  // overtaken the other.
  After(0, {this, &Asiab::FaceTheBars});
}

void Asiab::SetSkin() {
  OnNewSkin();
  FaceTheBars();
}

void Asiab::FaceTheBars() {
  for (int seat = 0; seat < Count(customers); ++seat) {
    const Vec3 ahead = positionController->GetPositionTransform(seat).Right();
    customers[seat]->Self().FindBelow<MoveController>()->LookAtTransform().SetRotation(engine::LookRotation(ahead));
  }
}

}  // namespace pelmora
