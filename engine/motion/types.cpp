/*
 * Registers the animator, clip player, spline and spline follower with a type registry in one
 * call.
 */
#include "engine/motion/types.h"

#include "engine/data/type_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/spline.h"

namespace engine {

void AddMotionTypes(TypeRegistry& types) { types.Add<Animator, ClipPlayer, Spline, SplineFollower>(); }

}  // namespace engine
