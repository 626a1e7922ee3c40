/*
 * Adds the thief event's component types to the registry in one call, so a further component of
 * this event belongs in that list.
 */
#include "game/events/thief_hacker/types.h"

#include "engine/data/type_registry.h"
#include "game/events/thief_hacker/thief_hacker.h"
#include "game/events/thief_hacker/thief_hacker_game_event.h"
#include "game/events/thief_hacker/thief_line_animation.h"

namespace pelmora {

void AddThiefHackerTypes(engine::TypeRegistry& types) {
  types.Add<thief_hacker::ThiefHacker, thief_hacker::ThiefHackerGameEvent, thief_hacker::ThiefLineAnimation>();
}

}  // namespace pelmora
