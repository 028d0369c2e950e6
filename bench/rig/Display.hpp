#pragma once

#include "platform/MainLoop.hpp"
#include "playtest/driver/Driver.hpp"

namespace bench {

// Shows a driven game through the real main loop, in a window of 1920 by 1080 that has drawn nothing yet.
struct Display {
  explicit Display(playtest::Driver& game) : loop(game.Runtime(), window, renderer) {}

  // One sixtieth of a second, to the last pixel; true when it had to be drawn.
  bool Frame();

  // Lets the entrances end, and draws until all that is on screen has been loaded.
  void Settle();

  platform::Fonts fonts;
  platform::PngFiles pictures;
  platform::Window window{{1920, 1080}, platform::Window::Mode::Offscreen};
  platform::Renderer renderer{fonts, pictures};
  platform::MainLoop loop;
};

}  // namespace bench
