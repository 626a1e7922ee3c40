#pragma once

#include "engine/physics/trigger.h"
#include "framework/audio/sound_group.h"
#include "game/simulation/zones/door_animation_handler.h"

namespace pelmora {

enum class OpenSide { One = 0, Both = 1 };
enum class OpenDirection { Reverse = -1, Forward = 1 };

/// Holds a door open while any walker is in the Trigger beside it.
class DoorOpenHandler : public Component {
 private:
  void OnBound() override;
  void OnFirstRun() override;
  void OnDisable() override;

  void OnEnter(const engine::Visitor& visitor);
  void OnExit(const engine::Visitor& visitor);
  void PlaySound(Asset<SoundGroup> group) const;

  Asset<SoundGroup> openDoorSound;
  OptionalAsset<SoundGroup> closeDoorSound;
  OpenSide openSide = OpenSide::Both;  ///< `Both` swings by the side that the first walker comes from.
  OpenDirection openDirection = OpenDirection::Forward;

  Vec3 _v2 = kZero;  ///< The door's backward direction.
  Vec3 _startPosition = kZero;
  float _dir = 0;             ///< The side of the last opening.
  uint32_t _isSomeoneIn = 0;  ///< How many walkers are inside.
  Ref<DoorAnimationHandler> _doorAnimationHandler;

  BIND_FIELDS(openDoorSound, closeDoorSound, openSide, openDirection)
};

}  // namespace pelmora
