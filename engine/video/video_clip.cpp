/*
 * Wraps a film's bytes, read from an asset or handed in, in shared memory, so that copies of a
 * clip share them.
 */
#include "engine/video/video_clip.h"

#include "engine/data/asset_store.h"

namespace engine {

VideoClip VideoClip::Load(AssetStore& assets, std::string_view name) {
  return FromBytes(std::string(name), assets.ReadFile(std::string(name) + ".ogv"));
}

VideoClip VideoClip::FromBytes(std::string name, std::string bytes) {
  return {std::move(name), std::make_shared<std::string>(std::move(bytes))};
}

}  // namespace engine
