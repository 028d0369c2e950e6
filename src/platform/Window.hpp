#pragma once

#include <memory>
#include <string_view>

#include "core/Math.hpp"
#include "engine/services/PictureReader.hpp"

namespace platform {

// Reads "1280x720"; throws an Error for any other form or an unreasonable size.
core::Vec2 ParseWindowSize(std::string_view text);

// A window with an OpenGL ES 2 context, which is current for as long as it lives.
class Window {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  Window(core::Vec2 size, Mode mode);
  ~Window();

  void SetIcon(engine::Bitmap icon);

  // In the units that the mouse reports, and in pixels.
  core::Vec2 Size() const;
  core::Vec2 Pixels() const;

  void Present();

  // What has been drawn and not yet presented.
  engine::Bitmap ReadPixels() const;

 private:
  struct Handles;

  std::unique_ptr<Handles> handles;
};

// The screen that windows open on. Found before anything else starts, a start without one says so alone.
class Display {
 public:
  explicit Display(Window::Mode mode);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();
};

}  // namespace platform
