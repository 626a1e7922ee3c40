#pragma once

#include <vector>

#include "engine/physics/band_grid.h"
#include "engine/physics/collider_list.h"
#include "engine/physics/trigger.h"

namespace engine {

/// Knows which bodies are in which triggers, and tells the triggers what has changed since the last step.
class TriggerWatch {
 public:
  /// Each returns the slot by which it must be removed before it is destroyed.
  int AddVolume(Trigger& trigger);
  int AddBody(const Collider& body);
  void RemoveVolume(int slot);
  void RemoveBody(int slot);

  void Step();

 private:
  /// One trigger, from being switched on to being switched off.
  struct VolumeId {
    int slot;
    uint64_t serial;
    friend bool operator==(VolumeId, VolumeId) = default;
  };

  struct Volume {
    Trigger* trigger = nullptr;
    uint64_t serial = 0;  ///< 0 while the slot is free.
    Footprint inGrid;
  };

  struct Watched {
    const Collider* body = nullptr;  ///< Once null, the slot is free as soon as its exits have been sent.
    std::vector<VolumeId> inside;
    Visitor visitor;
  };

  struct Notice {
    VolumeId volume;
    Visitor visitor;
  };

  void FollowVolumes();
  void FindVolumesAround(const Collider& body);
  void NoteChanges(Watched& watched);
  void Send(std::vector<Notice>& notices, Event<const Visitor&> Trigger::*event);

  ColliderList colliders;
  uint32_t collidersVersion = 0;
  BandGrid grid;
  std::vector<Volume> volumes;
  uint64_t lastSerial = 0;
  std::vector<Watched> bodies;

  // Kept between steps for their capacity.
  std::vector<VolumeId> around;
  std::vector<Notice> exits, entries;
};

}  // namespace engine
