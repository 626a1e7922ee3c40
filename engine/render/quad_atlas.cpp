#include "engine/render/quad_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kShelfStep = 16;

/// The picture with its outermost pixels repeated once, so that filtering never reads a neighbour.
Picture WithRim(const Picture& picture) {
  Picture rimmed(picture.width + 2, picture.height + 2);
  for (int y = 0; y < rimmed.height; ++y) {
    for (int x = 0; x < rimmed.width; ++x) {
      rimmed.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
    }
  }
  return rimmed;
}

}  // namespace

const QuadAtlas::Entry* QuadAtlas::Find(uint64_t key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const QuadAtlas::Entry* QuadAtlas::Add(uint64_t key, const Picture& picture, Vec2 origin) {
  if (picture.pixels.empty()) return &entries[key];
  const Picture rimmed = WithRim(picture).Premultiplied();
  Shelf* shelf = ShelfFor(rimmed.width, rimmed.height);
  if (!shelf) return nullptr;
  texture.Write(shelf->used, shelf->y, rimmed.width, rimmed.height, rimmed.pixels.data());
  const Vec2 pixels(picture.width, picture.height), upperLeft(shelf->used + 1, shelf->y + 1);
  shelf->used += rimmed.width;
  const Box texels{(upperLeft + Vec2(0, pixels.y)) / float{kSide}, (upperLeft + Vec2(pixels.x, 0)) / float{kSide}};
  return &(entries[key] = {texels, pixels, origin});
}

void QuadAtlas::Clear() {
  entries.clear();
  shelves.clear();
}

QuadAtlas::Shelf* QuadAtlas::ShelfFor(int width, int height) {
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == rounded && shelf.used + width <= kSide) return &shelf;
  }
  const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  return y + rounded <= kSide && width <= kSide ? &shelves.emplace_back(Shelf{y, rounded, 0}) : nullptr;
}

}  // namespace engine
