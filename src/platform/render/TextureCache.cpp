#include "platform/render/TextureCache.hpp"

#include <algorithm>

#include "platform/render/Bitmaps.hpp"

namespace platform {

const Texture& TextureCache::Get(engine::Picture picture) {
  if (!entries.contains(picture)) {
    const engine::Bitmap bitmap = Premultiplied(reader.Read(picture));
    Keep(picture, std::make_unique<Texture>(bitmap.width, bitmap.height, bitmap.pixels.data()));
  }
  return Touch(picture);
}

const Texture& TextureCache::GetGrey(engine::Picture picture) {
  if (!entries.contains(picture)) {
    Keep(picture, std::make_unique<Texture>(reader.ReadGrey(picture)));
  }
  return Touch(picture);
}

void TextureCache::Keep(engine::Picture picture, std::unique_ptr<Texture> texture) {
  bytes += texture->Bytes();
  entries.emplace(picture, Entry{std::move(texture)});
}

const Texture& TextureCache::Touch(engine::Picture picture) {
  Entry& entry = entries.at(picture);
  entry.lastFrame = frame;
  return *entry.texture;
}

void TextureCache::EndFrame() {
  constexpr std::size_t budget = std::size_t{28} << 20U;
  while (bytes > budget) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame) {
      break;
    }
    bytes -= oldest->second.texture->Bytes();
    entries.erase(oldest);
  }
  ++frame;
}

}  // namespace platform
