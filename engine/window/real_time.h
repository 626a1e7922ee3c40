#pragma once

namespace engine {

class Window;
class World;

/// Plays the world in the window at the pace of the wall clock, until it quits. Throws when a scene fails to load.
void RunInWindow(World& world, Window& window);

}  // namespace engine
