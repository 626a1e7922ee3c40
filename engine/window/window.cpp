/*
 * Ties one SDL window and its OpenGL ES context to the world. The constructor sets hints before
 * video starts and context attributes before the window is made, and it throws if there is no
 * display or context; Native's destructor then releases whatever was already created. During play,
 * DeliverEvents drains SDL's queue into the world's Input and refreshes its Screen with the
 * drawable size, which ToPixel relies on to place the pointer. Show then draws and swaps the
 * buffers.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 270, kLeastHeight = 480;
constexpr float kShareOfDesktop = 0.92f;  ///< Leaves room for the title bar.

/// Without a display SDL falls back on a driver that shows nothing. That will do only where it was asked for.
bool HasDisplay() {
  // Call this only once video has started: before that SDL gives null for the driver, and a
  // string_view cannot be built from null.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (wanted && driver == wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// One factor scales both sides, so the proportions stay, and the 1 in the minimum prevents
// enlarging. With 1920 by 1200 usable and a size of 1080 by 1920, the ratios are 1.636 and 0.575,
// which gives 621 by 1104. If the bounds cannot be read, the size is kept.
Vec2 FitOnDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / size;
  return glm::round(size * std::min({room.x, room.y, 1.0f}));
}

void DeliverKey(const SDL_Keysym& key, Input& input) {
  const bool isPaste = key.sym == SDLK_v && (key.mod & KMOD_CTRL);
  // Both Enter keys are reported under one name, so listeners need to know only "Return".
  if (!isPaste) return input.PressKey(key.sym == SDLK_KP_ENTER ? "Return" : SDL_GetKeyName(key.sym));
  // SDL allocates this text, so SDL_free has to release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text) input.TypeText(text.get());
}

}  // namespace

/// What SDL holds for the window.
struct Window::Native {
  // The context goes before its window, and the video subsystem last. The checks are needed
  // because the constructor can throw with either one still null.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// Events count the desktop's points from the top; the game counts pixels, of which a dense screen has more.
  Vec2 ToPixel(int x, int y, const Screen& screen) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The half aims at the middle of a point, and the subtraction flips y. In a window of 400 by
    // 800 points with a screen of 800 by 1600 pixels, the point (0, 0) becomes (0.5, 799.5) and
    // then (1, 1599). The maximum avoids a division by zero.
    return Vec2(x + 0.5f, height - y - 0.5f) * screen.Size() / glm::max(Vec2(width, height), 1.0f);
  }

  void DeliverInput(const SDL_Event& event, Input& input, const Screen& screen) const {
    switch (event.type) {
      case SDL_MOUSEMOTION: return input.MovePointer(ToPixel(event.motion.x, event.motion.y, screen));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touches pass here too, since SDL reports the first finger as the left button.
        if (event.button.button != SDL_BUTTON_LEFT) return;
        const Vec2 pixel = ToPixel(event.button.x, event.button.y, screen);
        return event.button.state == SDL_PRESSED ? input.PressPointer(pixel) : input.ReleasePointer(pixel);
      }
      case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
      case SDL_TEXTINPUT: return input.TypeText(event.text.text);
      case SDL_KEYDOWN: return DeliverKey(event.key.keysym, input);
    }
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, int width, int height) : native(std::make_unique<Native>()) {
  // The first finger is the mouse, and a press that brings the window forward still counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL holds the screensaver off unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
  }

  // These attributes apply to windows and contexts created afterwards, so they must come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only ever gets finished pictures.
  const Vec2 size = FitOnDesktop({width, height});
  native->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native->window) native->context = SDL_GL_CreateContext(native->window);
  // A failed window leaves the context null as well, so one check covers both steps.
  if (!native->context) {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available on this display: {}", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(native->window, kLeastWidth, kLeastHeight);
  // Makes each swap wait for the display's refresh. It acts on the current context, which creating
  // the context has just set.
  SDL_GL_SetSwapInterval(1);
}

// Defined here because unique_ptr needs the complete Native to destroy it, and the header only
// declares it.
Window::~Window() = default;

void Window::ApplySize(World& world) const {
  int width = 0, height = 0;
  // This counts pixels, whereas SDL_GetWindowSize in ToPixel counts points; on a dense screen the
  // two differ.
  SDL_GL_GetDrawableSize(native->window, &width, &height);
  world.Service<Screen>().Resize(width, height);
}

void Window::DeliverEvents(World& world) {
  Input& input = world.Service<Input>();
  // Compared first, so SDL is told only when the wish and its present state differ.
  if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Leaves at once: later events stay in the queue and the size is not applied.
    if (event.type == SDL_QUIT) return world.Quit();
    if (event.type != SDL_WINDOWEVENT) {
      native->DeliverInput(event, input, world.Service<Screen>());
      continue;
    }
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: world.SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: world.SetPaused(false); break;
    }
  }
  // Done on every call, so a resize needs no case above, and the frames that follow see the new
  // size.
  ApplySize(world);
}

void Window::Show(World& world) {
  world.Service<Renderer>().DrawToWindow();
  SDL_GL_SwapWindow(native->window);
}

bool OpenInBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

void CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
