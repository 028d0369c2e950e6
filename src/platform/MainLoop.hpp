#pragma once

#include "engine/runtime/Runtime.hpp"
#include "platform/Window.hpp"
#include "platform/render/Renderer.hpp"

union SDL_Event;

namespace platform {

// Feeds the runtime the window's events and the passing time, and shows each frame that differs from the
// last.
class MainLoop {
 public:
  MainLoop(engine::Runtime& runtime, Window& window, Renderer& renderer)
      : runtime(runtime), window(window), renderer(renderer) {}

  // Until the app quits.
  void Run();

  // One frame; true when it had to be drawn.
  bool Frame(float realSeconds);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleFinger(engine::Touch::Phase phase, const SDL_Event& event);
  void HandleMouse(engine::Touch::Phase phase, core::Vec2 point);
  void SetMinimised(bool value);

  engine::Runtime& runtime;
  Window& window;
  Renderer& renderer;
  engine::DrawList shown;
  engine::DrawList next;
  bool mustRedraw = true;
  bool minimised = false;
  bool mousePinches = false;
};

}  // namespace platform
