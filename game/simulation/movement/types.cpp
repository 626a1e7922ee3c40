/*
 * Adds the movement component types to the registry that the caller passes in, the move
 * controllers in one call and the animation controllers in another. It keeps no state of its own
 * and runs no code of the types it adds.
 */
#include "game/simulation/movement/types.h"

#include "engine/data/type_registry.h"
#include "game/simulation/movement/animation_controller.h"
#include "game/simulation/movement/animation_event_controller.h"
#include "game/simulation/movement/animation_start_point_randomizer.h"
#include "game/simulation/movement/customer_animation_controller.h"
#include "game/simulation/movement/move_on_path_controller.h"
#include "game/simulation/movement/normal_move_controller.h"

namespace pelmora {

void AddMovementTypes(engine::TypeRegistry& types) {
  types.Add<MoveController, MoveOnPathController, NormalMoveController>();
  types
      .Add<AnimationController, AnimationEventController, AnimationStartPointRandomizer, CustomerAnimationController>();
}

}  // namespace pelmora
