/*
 * Loads pictures as textures on demand and erases those unseen for longest to stay within a byte
 * budget. BeginFrame marks the listed pictures that are already loaded with the new frame number,
 * which MakeRoomFor goes by, so it has to run before the frame's first Get. Grey fields have a map
 * of their own and do not count towards the budget.
 */
#include "platform/render/TextureCache.hpp"

#include <algorithm>

#include "platform/render/Bitmaps.hpp"

namespace platform {
namespace {

// A backdrop and the two pictures of an event. A frame that shows more than this is given more.
constexpr std::size_t textureBudget = std::size_t{13} << 20U;

engine::Picture PictureOf(const engine::DrawCommand& command) {
  if (const auto* triangles = std::get_if<engine::TrianglesDraw>(&command.what)) {
    return triangles->picture;
  }
  const auto* whole = std::get_if<engine::PictureDraw>(&command.what);
  return whole != nullptr ? whole->picture : engine::Picture();
}

}  // namespace

void TextureCache::BeginFrame(const engine::DrawList& list) {
  ++frame;
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto entry = entries.find(PictureOf(command)); entry != entries.end()) {
      entry->second.lastFrame = frame;
    }
  }
}

const Texture& TextureCache::Get(engine::Picture picture) {
  if (!Holds(picture)) {
    MakeRoomFor(picture);
    engine::Bitmap bitmap = reader.Read(picture);
    // At full alpha the multiplication would change nothing, so opaque pictures skip it.
    if (!reader.IsOpaque(picture)) {
      bitmap = Premultiplied(std::move(bitmap));
    }
    bytes += entries.try_emplace(picture, bitmap, frame).first->second.texture.Bytes();
  }
  // A std::map does not move its entries, so the reference holds until this one is erased.
  return entries.at(picture).texture;
}

const Texture& TextureCache::GetGrey(engine::Picture picture) {
  if (!fields.contains(picture)) {
    fields.try_emplace(picture, reader.ReadGrey(picture));
  }
  return fields.at(picture);
}

void TextureCache::MakeRoomFor(engine::Picture picture) {
  const core::Vec2 size = reader.SizeOf(picture);
  // A picture of 1024 by 512 needs 2 MiB, so six of them fit the budget.
  const std::size_t needed = static_cast<std::size_t>(size.x * size.y) * sizeof(core::Color32);
  while (!entries.empty() && bytes + needed > textureBudget) {
    const auto oldest =
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastFrame; });
    // If even the oldest entry belongs to this frame, they all do. The budget is then exceeded,
    // since queued vertices may still need those textures.
    if (oldest->second.lastFrame == frame) {
      return;
    }
    bytes -= oldest->second.texture.Bytes();
    entries.erase(oldest);
  }
}

}  // namespace platform
