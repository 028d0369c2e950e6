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

}  // namespace

core::Vec2 PngFiles::SizeOf(engine::Picture picture) {
  if (!sizes.contains(picture)) {
    sizes.emplace(picture, ReadPngSize(picture.File()));
  }
  return sizes.at(picture);
}

engine::Bitmap PngFiles::Read(engine::Picture picture) {
  const SdlSurface surface(IMG_Load(picture.File().c_str()));
  if (!surface) {
    throw core::Error("{}: {}", picture.File().string(), IMG_GetError());
  }
  return ToBitmap(*surface);
}

void PngFiles::Write(engine::Bitmap bitmap, const core::Path& file) {
  if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0) {
    throw core::Error("{}: {}", file.string(), IMG_GetError());
  }
}

}  // namespace platform
