/*
 * Adds the video components to the type registry in a single call.
 */
#include "engine/video/types.h"

#include "engine/data/type_registry.h"
#include "engine/video/video_image.h"
#include "engine/video/video_player.h"

namespace engine {

void AddVideoTypes(TypeRegistry& types) { types.Add<VideoImage, VideoPlayer>(); }

}  // namespace engine
