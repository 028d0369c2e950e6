#pragma once

#include <map>

#include "engine/ui/DrawList.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

// The large pictures: loaded when first drawn, and let go, oldest first, when another needs the room. The
// distance fields are kept for good, since every screen leads back to the map.
class TextureCache {
 public:
  explicit TextureCache(engine::PictureReader& reader) : reader(reader) {}

  // No picture in the list is let go until the next frame begins.
  void BeginFrame(const engine::DrawList& list);

  bool Holds(engine::Picture picture) const { return entries.contains(picture); }
  const Texture& Get(engine::Picture picture);
  const Texture& GetGrey(engine::Picture picture);

 private:
  struct Entry {
    Entry(const engine::Bitmap& bitmap, std::uint64_t frame)
        : texture(bitmap.width, bitmap.height, bitmap.pixels.data()), lastFrame(frame) {}

    Texture texture;
    std::uint64_t lastFrame;
  };

  void MakeRoomFor(engine::Picture picture);

  engine::PictureReader& reader;
  std::map<engine::Picture, Entry> entries;
  std::map<engine::Picture, Texture> fields;
  std::size_t bytes = 0;
  std::uint64_t frame = 0;
};

}  // namespace platform
