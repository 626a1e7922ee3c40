#pragma once

#include <memory>
#include <string>

namespace engine {

class World;

/// The game's resizable portrait window, with its OpenGL ES 3 context. It must outlive the world that draws in it.
class Window {
 public:
  /// A size that does not fit on the desktop is scaled down. Throws one line when there is no display or no OpenGL
  /// ES 3.
  Window(const std::string& title, int width, int height);
  ~Window();

  /// Gives the world's Screen the window's size; do it before the first scene is loaded.
  void ApplySize(World& world) const;

  /// Hands the world what has happened since the last call: pointer, text and keys go to its Input, minimising is a
  /// pause, and closing is a quit.
  void DeliverEvents(World& world);

  /// Draws the world and shows the picture at the display's next refresh.
  void Show(World& world);

 private:
  struct Native;

  std::unique_ptr<Native> native;
};

/// Hands a web address to the desktop's browser, never through a shell. Whether that worked.
bool OpenInBrowser(const std::string& address);

/// Needs a window.
void CopyToClipboard(const std::string& text);

}  // namespace engine
