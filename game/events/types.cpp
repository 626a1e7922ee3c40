/*
 * Registers the in-game events and the occurrences with the engine's type registry. One call takes
 * the breakdowns and the difficult customer, one the special and VIP customer events, and one the
 * occurrences of those two customers.
 */
#include "game/events/types.h"

#include "engine/data/type_registry.h"
#include "game/events/crash_miner_in_game_event.h"
#include "game/events/crash_sport_machine_in_game_event.h"
#include "game/events/difficult_customer_in_game_event.h"
#include "game/events/guest_in_game_event.h"
#include "game/events/occurrences/special_customer_occurrence.h"
#include "game/events/occurrences/vip_customer_occurrence.h"

namespace pelmora {

void AddEventTypes(engine::TypeRegistry& types) {
  types.Add<CrashMinerInGameEvent, CrashSportMachineInGameEvent, DifficultCustomerInGameEvent>();
  types.Add<SpecialCustomerInGameEvent, VIPCustomerInGameEvent>();
  types.Add<SpecialCustomerOccurrence, VIPCustomerOccurrence>();
}

}  // namespace pelmora
