#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

class AssetStore;

/// An animated vector image: the Lottie file NAME.json.
class VectorClip {
 public:
  /// Throws when the file is missing or is no animation.
  static VectorClip Load(AssetStore& assets, std::string_view name);

  Vec2 Size() const;
  float Seconds() const;

  /// The frame that shows after so many seconds. Without `loop` the last one stays.
  int FrameAt(double seconds, bool loop) const;

  /// Draws a frame over all of `picture`, keeping its shape. The colours come premultiplied, ready for a texture.
  void Draw(int frame, Picture& picture) const;

 private:
  struct Animation;

  std::shared_ptr<Animation> animation;
};

}  // namespace engine
