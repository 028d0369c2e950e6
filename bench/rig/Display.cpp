/*
 * Steps the main loop by fixed amounts of game time and waits for the drawing, so that callers
 * time finished frames.
 */
#include "rig/Display.hpp"

#include <GLES2/gl2.h>

namespace bench {
namespace {

constexpr int framesPerSecond = 60;

}  // namespace

bool Display::Frame() {
  const bool drawn = loop.Frame(1.0F / framesPerSecond);
  glFinish();
  return drawn;
}

void Display::Settle() {
  constexpr int steps = 5;
  constexpr float stepSeconds = 0.25F;
  for (int step = 0; step < steps; ++step) {
    loop.Frame(stepSeconds);
  }
  glFinish();
}

}  // namespace bench
