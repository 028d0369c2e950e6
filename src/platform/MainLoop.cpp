#include "platform/MainLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using Phase = engine::Touch::Phase;
using WallClock = std::chrono::steady_clock;

constexpr std::int64_t mouseFinger = -1;
constexpr std::int64_t mirroredMouseFinger = -2;

constexpr std::chrono::microseconds framePeriod{16'000};

// A screen that has stood still for longer than a day lasts at normal speed is stepped only about six times a
// second, until it is touched: something that then starts on its own is seen a little late, but a still
// screen costs next to nothing.
constexpr std::chrono::milliseconds stillnessBeforeRest{500};
constexpr auto restingFramePeriod = 10 * framePeriod;

// After a stall the game carries on from where it was rather than leaping ahead.
constexpr float longestFrameSeconds = 0.25F;

// A resting screen looks for a touch every other frame period: each look wakes the processor, and sixty of
// them a second cost about as much as the steps.
constexpr auto touchCheckPeriod = 2 * framePeriod;

void RestUntil(WallClock::time_point end) {
  for (auto now = WallClock::now(); now < end && SDL_PollEvent(nullptr) == 0; now = WallClock::now()) {
    std::this_thread::sleep_for(std::min<WallClock::duration>(touchCheckPeriod, end - now));
  }
}

}  // namespace

void MainLoop::Run() {
  auto frameStart = WallClock::now() - framePeriod;
  auto lastChange = frameStart;
  while (!runtime.tree.IsQuitRequested()) {
    const auto lastStart = std::exchange(frameStart, WallClock::now());
    const float seconds = std::chrono::duration<float>(frameStart - lastStart).count();
    if (Frame(std::min(seconds, longestFrameSeconds))) {
      lastChange = frameStart;
    }
    std::this_thread::sleep_until(frameStart + framePeriod);
    if (frameStart - lastChange > stillnessBeforeRest) {
      RestUntil(frameStart + restingFramePeriod);
    }
  }
  runtime.tree.NotifyAppQuit();
}

bool MainLoop::Frame(float realSeconds) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    Handle(event);
  }
  if (window.Pixels() != runtime.View().pixels) {
    runtime.Resize(window.Pixels());
    mustRedraw = true;
  }
  runtime.Step(realSeconds);
  if (minimised) {
    return false;
  }
  runtime.Draw(next);
  if (!std::exchange(mustRedraw, false) && next == shown) {
    return false;
  }
  std::swap(shown, next);
  mustRedraw = !renderer.Draw(shown, runtime.View(), Renderer::Loading::Spread);
  window.Present();
  return true;
}

void MainLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return runtime.tree.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return SetMinimised(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_FINGERDOWN:
      return HandleFinger(Phase::Down, event);
    case SDL_FINGERMOTION:
      return HandleFinger(Phase::Move, event);
    case SDL_FINGERUP:
      return HandleFinger(Phase::Up, event);
    case SDL_MOUSEMOTION:
      return HandleMouse(Phase::Move, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        HandleMouse(event.type == SDL_MOUSEBUTTONUP ? Phase::Up : Phase::Down,
                    {event.button.x, event.button.y});
      }
      return;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0 || event.key.keysym.sym == SDLK_BACKSPACE) {
        runtime.input.keyPressed.Raise(SDL_GetKeyName(event.key.keysym.sym));
      }
      return;
    case SDL_TEXTINPUT:
      return runtime.input.textTyped.Raise(event.text.text);
    default:
      return;
  }
}

void MainLoop::HandleWindow(int change) {
  mustRedraw = true;
  if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
    runtime.SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
  } else if (change == SDL_WINDOWEVENT_MINIMIZED) {
    SetMinimised(true);
  } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
    SetMinimised(false);
  }
}

void MainLoop::HandleFinger(Phase phase, const SDL_Event& event) {
  runtime.input.Handle(
      {phase, event.tfinger.fingerId, runtime.View().ToCanvas({event.tfinger.x, event.tfinger.y})});
}

// With Ctrl held, a second finger mirrors the mouse through the centre of the screen.
void MainLoop::HandleMouse(Phase phase, core::Vec2 point) {
  if (phase == Phase::Down) {
    mousePinches = (SDL_GetModState() & KMOD_CTRL) != 0;
  }
  const core::Vec2 position = runtime.View().ToCanvas(point / window.Size());
  if (mousePinches) {
    runtime.input.Handle({phase, mirroredMouseFinger, -position});
  }
  runtime.input.Handle({phase, mouseFinger, position});
}

void MainLoop::SetMinimised(bool value) {
  if (std::exchange(minimised, value) != value) {
    runtime.SetAppPaused(value);
  }
}

}  // namespace platform
