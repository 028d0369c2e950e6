#pragma once

#include <map>
#include <memory>

#include "platform/render/Texture.hpp"

namespace platform {

// The large pictures: loaded when first drawn, and let go, oldest first, once they take too much room.
class TextureCache {
 public:
  explicit TextureCache(engine::PictureReader& reader) : reader(reader) {}

  const Texture& Get(engine::Picture picture);
  const Texture& GetGrey(engine::Picture picture);
  void EndFrame();

 private:
  struct Entry {
    std::unique_ptr<Texture> texture;
    std::uint64_t lastFrame = 0;
  };

  void Keep(engine::Picture picture, std::unique_ptr<Texture> texture);
  const Texture& Touch(engine::Picture picture);

  engine::PictureReader& reader;
  std::map<engine::Picture, Entry> entries;
  std::size_t bytes = 0;
  std::uint64_t frame = 0;
};

}  // namespace platform
