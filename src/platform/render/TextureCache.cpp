#include "platform/render/TextureCache.hpp"

#include <algorithm>

#include "platform/render/Bitmaps.hpp"

namespace platform {

const Texture& TextureCache::Get(engine::Picture picture) {
  if (!entries.contains(picture)) {
    const engine::Bitmap bitmap = Premultiplied(reader.Read(picture));
    auto texture = std::make_unique<Texture>(bitmap.width, bitmap.height, bitmap.pixels.data());
    bytes += texture->Bytes();
    entries.emplace(picture, Entry{std::move(texture)});
  }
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
