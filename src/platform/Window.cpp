/*
 * Opens the game's window with an OpenGL ES 2 context, and reads back or presents what is drawn in
 * it. Hints come first, because SDL reads the driver's name as its video subsystem starts; then
 * follow the context attributes, the window and the context. Display takes the first two steps
 * alone, to find out whether there is a screen.
 */
#include "platform/Window.hpp"

#include <GLES2/gl2.h>

#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "core/Strings.hpp"
#include "platform/Sdl.hpp"

namespace platform {
namespace {

constexpr int minWindowSide = 180;
constexpr int maxWindowSide = 8192;

// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
const char* DriversThatShow() {
  // Wayland is offered only where a session announces it, and even then after X11.
  return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

void ChooseVideoDriver(Window::Mode mode) {
  const bool offscreen = mode == Window::Mode::Offscreen;
  // Offscreen mode overrides a driver named in the environment; the other modes let the user's
  // choice stand.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DriversThatShow(),
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // Without SDL's handlers an interrupt ends an offscreen run at once, instead of arriving as a
  // quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Fingers are not reported a second time as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

constexpr std::string_view noDisplay = "There is no display to open a window on";

}  // namespace

// A side that is no number becomes 0 and fails the lower limit. "1280" alone is both front and
// back and would pass the limits, so the pieces are counted too.
core::Vec2 ParseWindowSize(std::string_view text) {
  const auto sides = core::Split(text, 'x');
  const int width = core::ParseInt(sides.front()).value_or(0);
  const int height = core::ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < minWindowSide ||
      std::max(width, height) > maxWindowSide) {
    throw core::Error("'{}' is not a window size: give WIDTHxHEIGHT, each from {} to {}, such as 1280x720",
                      text, minWindowSide, maxWindowSide);
  }
  return {width, height};
}

// Members are destroyed from last to first: the context, then its window, then the video subsystem
// that both need.
struct Window::Handles {
  Subsystem video{SDL_INIT_VIDEO, noDisplay};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(core::Vec2 size, Mode mode) {
  ChooseVideoDriver(mode);
  handles = std::make_unique<Handles>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  handles->window.reset(SDL_CreateWindow("Black Ledger", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(size.x), static_cast<int>(size.y), flags));
  if (handles->window) {
    handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
  }
  // Covers both failures, as there is no context without a window.
  if (!handles->context) {
    throw core::Error("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
  }
  SDL_SetWindowMinimumSize(handles->window.get(), minWindowSide, minWindowSide);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on; it should wait until a keyboard is asked for.
  SDL_StopTextInput();
}

Window::~Window() = default;

Display::Display(Window::Mode mode) {
  ChooseVideoDriver(mode);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw core::Error("{}: {}", noDisplay, SDL_GetError());
  }
}

Display::~Display() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(engine::Bitmap icon) {
  SDL_SetWindowIcon(handles->window.get(), SurfaceOver(icon).get());
}

core::Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(handles->window.get(), &width, &height);
  // At least 1 each way, so that a caller can divide by the size.
  return {std::max(width, 1), std::max(height, 1)};
}

core::Vec2 Window::Pixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(handles->window.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void Window::Present() {
  SDL_GL_SwapWindow(handles->window.get());
}

engine::Bitmap Window::ReadPixels() const {
  const core::Vec2 size = Pixels();
  engine::Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  for (int y = 0; y < bitmap.height; ++y) {
    // OpenGL counts rows from the bottom and a bitmap from the top: at a height of 720, row 0
    // comes from row 719.
    glReadPixels(0, bitmap.height - 1 - y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace platform
