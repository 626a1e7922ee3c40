#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/box.h"
#include "engine/render/gl.h"

namespace engine {

/// One texture shared by many small pictures, so that a whole interface is a single draw call.
class QuadAtlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr int kLargestPicture = 512;

  struct Entry {
    Box texels;  ///< As a Quad takes them.
    Vec2 pixels{0, 0};
    Vec2 origin{0, 0};  ///< The caller's to keep.
  };

  /// Null when it is not there.
  const Entry* Find(uint64_t key) const;

  /// Null when there is no room left; Clear makes some.
  const Entry* Add(uint64_t key, const Picture& picture, Vec2 origin);
  void Clear();

  const gl::Texture& Texture() const { return texture; }

 private:
  /// A strip of pictures of about one height.
  struct Shelf {
    int y, height, used;
  };

  Shelf* ShelfFor(int width, int height);

  gl::Texture texture{kSide, kSide};
  std::unordered_map<uint64_t, Entry> entries;
  std::vector<Shelf> shelves;
};

}  // namespace engine
