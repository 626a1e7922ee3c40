/*
 * Opens the door for the first walker to enter the volume and closes it when the last one leaves,
 * by keeping a count. The side worked out on entry stays in _dir, so that closing uses the same
 * one.
 */
#include "game/simulation/zones/door_open_handler.h"

#include "framework/audio/audio_manager.h"
#include "game/simulation/zones/tags.h"

namespace pelmora {

void DoorOpenHandler::OnBound() {
  _doorAnimationHandler = Self().Get<DoorAnimationHandler>();
  auto& volume = Self().Get<engine::Trigger>();
  volume.OnEnter.Add(this, &DoorOpenHandler::OnEnter);
  volume.OnExit.Add(this, &DoorOpenHandler::OnExit);
}

void DoorOpenHandler::OnFirstRun() {
  _startPosition = Self().Position();
  _v2 = -Self().Forward();
}

// A volume that is switched off reports no exits, and reports everyone anew when it is switched on.
void DoorOpenHandler::OnDisable() {
  if (std::exchange(_isSomeoneIn, 0) > 0) _doorAnimationHandler->Close(_dir);
}

void DoorOpenHandler::OnEnter(const engine::Visitor& visitor) {
  if (!tags::IsWalker(visitor.tag) || ++_isSomeoneIn > 1) return;
  _dir = static_cast<float>(openDirection);
  // Only the sign matters to the animator: with forward at (0, 0, 1), a walker at offset (0, 0,
  // -2) gives 2, and a Reverse openDirection turns that into -2.
  if (openSide == OpenSide::Both && visitor.object) _dir *= glm::dot(visitor.object->Position() - _startPosition, _v2);
  _doorAnimationHandler->Open(_dir);
  PlaySound(openDoorSound);
}

void DoorOpenHandler::OnExit(const engine::Visitor& visitor) {
  // The zero test comes before the decrement, as the unsigned count would otherwise wrap round.
  if (!tags::IsWalker(visitor.tag) || _isSomeoneIn == 0 || --_isSomeoneIn > 0) return;
  _doorAnimationHandler->Close(_dir);
  PlaySound(closeDoorSound);
}

void DoorOpenHandler::PlaySound(Asset<SoundGroup> group) const {
  if (group) AudioManager::instance->PlaySound3D(group->groupID, Self().Position());
}

}  // namespace pelmora
