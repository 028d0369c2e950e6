/*
 * Starts SDL subsystems and moves pixels between SDL surfaces and bitmaps, as RGBA bytes at four
 * to a pixel.
 */
#include "platform/Sdl.hpp"

#include "core/Error.hpp"

namespace platform {

Subsystem::Subsystem(Uint32 flag, std::string_view failure) : flag(flag) {
  if (SDL_InitSubSystem(flag) != 0) {
    throw core::Error("{}: {}", failure, SDL_GetError());
  }
}

// The pixels are not copied, so the bitmap must outlive the surface.
SdlSurface SurfaceOver(engine::Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                       bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

engine::Bitmap ToBitmap(SDL_Surface& surface) {
  engine::Bitmap bitmap(surface.w, surface.h);
  // Otherwise a surface with alpha would be blended with what the bitmap holds instead of copied
  // over it.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, nullptr, SurfaceOver(bitmap).get(), nullptr);
  return bitmap;
}

}  // namespace platform
