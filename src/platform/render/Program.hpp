#pragma once

#include "core/Math.hpp"
#include "engine/ui/DrawList.hpp"

namespace platform {

// A fragment shader behind the one vertex shader, which hands it `uv`, a premultiplied `tint`, the vertex's
// `extra` and its `place` on the canvas.
class Program {
 public:
  static constexpr unsigned positionAttribute = 0;
  static constexpr unsigned uvAttribute = 1;
  static constexpr unsigned colorAttribute = 2;
  static constexpr unsigned extraAttribute = 3;

  explicit Program(const char* fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // `screenSize` is the whole screen in canvas units.
  void Use(core::Vec2 screenSize) const;
  void Set(const engine::Material::Uniform& uniform) const;

 private:
  unsigned name;
  int toClipSpace = 0;
};

}  // namespace platform
