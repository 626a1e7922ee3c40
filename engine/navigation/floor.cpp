/*
 * Puts a live floor into the navigation service's list and takes it out by its slot.
 */
#include "engine/navigation/floor.h"

#include "engine/navigation/navigation.h"

namespace engine {

void Floor::OnEnable() { slot = Service<Navigation>().floors.Add(*this); }
void Floor::OnDisable() { Service<Navigation>().floors.Remove(slot); }

}  // namespace engine
