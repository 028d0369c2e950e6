#pragma once

#include <SDL.h>

#include <memory>

#include "engine/services/PictureReader.hpp"

namespace platform {

// Owns something that one of SDL's functions frees.
template <auto Free>
struct FreedBy {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps one of SDL's subsystems running; throws an Error that begins with `failure` when it cannot start.
class Subsystem {
 public:
  Subsystem(Uint32 flag, std::string_view failure);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag); }

 private:
  Uint32 flag;
};

// A surface that shares the bitmap's pixels.
SdlSurface SurfaceOver(engine::Bitmap& bitmap);

engine::Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace platform
