#include "platform/PngFiles.hpp"

#include <SDL_image.h>

#include "core/Error.hpp"
#include "platform/Sdl.hpp"

namespace platform {
namespace {

// The size stands at a fixed place in the header, which spares decoding a picture just to lay it out.
core::Vec2 ReadPngSize(const core::Path& path) {
  constexpr Sint64 sizeOffset = 16;
  const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file || IMG_isPNG(file.get()) == 0 || SDL_RWseek(file.get(), sizeOffset, RW_SEEK_SET) < 0) {
    throw core::Error("{}: not a PNG picture", path.string());
  }
  const Uint32 width = SDL_ReadBE32(file.get());
  return {width, SDL_ReadBE32(file.get())};
}

SdlSurface DecodePng(const core::Path& path) {
  SdlSurface surface(IMG_Load(path.c_str()));
  if (!surface) {
    throw core::Error("{}: {}", path.string(), IMG_GetError());
  }
  return surface;
}

}  // namespace

core::Vec2 PngFiles::SizeOf(engine::Picture picture) {
  if (!sizes.contains(picture)) {
    sizes.emplace(picture, ReadPngSize(picture.File()));
  }
  return sizes.at(picture);
}

engine::Bitmap PngFiles::Read(engine::Picture picture) {
  return ToBitmap(*DecodePng(picture.File()));
}

engine::GreyBitmap PngFiles::ReadGrey(engine::Picture picture) {
  const SdlSurface surface = DecodePng(picture.File());
  if (surface->format->BitsPerPixel != 8) {
    throw core::Error("{}: expected a picture in shades of grey", picture.File().string());
  }
  engine::GreyBitmap bitmap{surface->w, surface->h, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
  }
  return bitmap;
}

void PngFiles::Write(engine::Bitmap bitmap, const core::Path& file) {
  if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) {
    throw core::Error("{}: {}", file.string(), IMG_GetError());
  }
}

}  // namespace platform
