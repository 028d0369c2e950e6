#pragma once

#include "core/Math.hpp"

namespace platform {

// A fragment shader behind the one vertex shader, which hands it `uv` and a premultiplied `tint`.
class Program {
 public:
  static constexpr unsigned positionAttribute = 0;
  static constexpr unsigned uvAttribute = 1;
  static constexpr unsigned colorAttribute = 2;

  explicit Program(const char* fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // `screenSize` is the whole screen in canvas units.
  void Use(core::Vec2 screenSize) const;

 private:
  unsigned name;
  int toClipSpace = 0;
};

}  // namespace platform
