#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/picture.h"

namespace engine {

class World;

/// What one picture took, the shadows and the interface included.
struct DrawStats {
  int64_t drawCalls = 0;
  int64_t triangles = 0;
  double milliseconds = 0;
};

/// The service that draws the Scenery at the Screen's size. A game that never asks for it never starts GL.
///
/// Each camera, lowest depth first, draws its shadows, its models, its flat visuals, the overlays, and last the flat
/// visuals that are `onTop`. Drawing changes nothing in the game.
class Renderer {
 public:
  /// Uses the window's context if there is one, else an offscreen one. Throws without OpenGL ES 3.
  explicit Renderer(World& world);
  ~Renderer();

  void DrawToWindow();
  Picture TakePicture();

  /// Of the last picture taken.
  const DrawStats& LastStats() const { return lastStats; }

 private:
  class Painter;

  std::unique_ptr<Painter> painter;
  DrawStats lastStats;
};

}  // namespace engine
