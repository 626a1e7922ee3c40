/*
 * Finds at each step which bodies are in which triggers, and sends only the differences. The grid
 * is brought up to date first, then the volumes around each body are compared with those it was
 * inside, and last the collected exits and entries are raised. A volume is known by slot and
 * serial together, so a notice for a trigger that has gone cannot reach a later one in the same
 * slot.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/scene/guard.h"

namespace engine {

int TriggerWatch::AddVolume(Trigger& trigger) {
  const int slot = colliders.Add(trigger);
  // Volumes take their slots from `colliders`, so both lists grow together.
  if (slot == Count(volumes)) volumes.emplace_back();
  volumes[slot].trigger = &trigger;
  volumes[slot].serial = ++lastSerial;
  return slot;
}

void TriggerWatch::RemoveVolume(int slot) {
  colliders.Remove(slot);
  // `inGrid` is left as it was, so that the next FollowVolumes sees the footprint become empty and
  // updates the grid.
  volumes[slot].trigger = nullptr;
  volumes[slot].serial = 0;
}

int TriggerWatch::AddBody(const Collider& body) {
  // A removed body holds its slot until its exits are noted; reusing it sooner would mix them with
  // those of the new body.
  const auto isFree = [](const Watched& watched) { return !watched.body && watched.inside.empty(); };
  const int slot = static_cast<int>(std::ranges::find_if(bodies, isFree) - bodies.begin());
  constexpr size_t kUsualOverlaps = 4;
  if (slot == Count(bodies)) bodies.emplace_back().inside.reserve(kUsualOverlaps);
  bodies[slot].body = &body;
  return slot;
}

void TriggerWatch::RemoveBody(int slot) { At(bodies, slot).body = nullptr; }

// All is found before anything is sent, so handlers may switch, move and create what they like.
void TriggerWatch::Step() {
  FollowVolumes();
  for (Watched& watched : bodies) {
    around.clear();
    if (watched.body) FindVolumesAround(*watched.body);
    // For a removed body `around` stays empty, so everything it was inside becomes an exit. The
    // same volumes in another order get through here, but produce no notices.
    if (around != watched.inside) NoteChanges(watched);
  }
  Send(exits, &Trigger::OnExit);
  Send(entries, &Trigger::OnEnter);
}

void TriggerWatch::FollowVolumes() {
  const uint32_t version = colliders.Refresh();
  if (std::exchange(collidersVersion, version) == version) return;
  for (int slot = 0; slot < Count(volumes); ++slot) {
    const Footprint& footprint = colliders.Footprints()[slot];
    if (std::exchange(volumes[slot].inGrid, footprint) != footprint) grid.Place(slot, footprint);
  }
}

void TriggerWatch::FindVolumesAround(const Collider& body) {
  const Footprint footprint = body.Placed();
  grid.ForEachNear(footprint, [&](int slot) {
    const Volume& volume = volumes[slot];
    if (volume.inGrid.Overlaps(footprint) && !volume.trigger->Self().IsWithin(body.Self())) {
      around.push_back({slot, volume.serial});
    }
  });
}

void TriggerWatch::NoteChanges(Watched& watched) {
  // A removed body can no longer be asked, so its exits carry the visitor stored at its last
  // change.
  if (watched.body) watched.visitor = {watched.body->Self(), watched.body->Self().tag};
  for (VolumeId volume : watched.inside) {
    if (std::ranges::count(around, volume) == 0) exits.push_back({volume, watched.visitor});
  }
  for (VolumeId volume : around) {
    if (std::ranges::count(watched.inside, volume) == 0) entries.push_back({volume, watched.visitor});
  }
  watched.inside = around;
}

void TriggerWatch::Send(std::vector<Notice>& notices, Event<const Visitor&> Trigger::*event) {
  for (const Notice& notice : notices) {
    // An earlier handler may have switched this trigger off, or even put another in its slot.
    if (volumes[notice.volume.slot].serial != notice.volume.serial) continue;
    Trigger* trigger = volumes[notice.volume.slot].trigger;
    Guarded(trigger, [&] { (trigger->*event).Raise(notice.visitor); });
  }
  notices.clear();
}

}  // namespace engine
