/*
 * Turns the colour under the pointer into a key and looks up the region that subscribed with it.
 * The keys are exact, so the picture must give back the very colour that was subscribed.
 */
#include "game/ui/picking/RegionPicker.hpp"

#include "core/Log.hpp"
#include "engine/ui/Image.hpp"

namespace game {
namespace {

// Two hex digits for each channel: 255, 128, 0, 255 gives "FF8000FF".
std::string ColorKey(core::Color color) {
  const auto [red, green, blue, alpha] = color.ToBytes();
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", red, green, blue, alpha);
}

}  // namespace

void RegionPicker::Subscribe(Region& region, core::Color color) {
  Ref<Region>& holder = regionDictionary[ColorKey(color)];
  if (holder) {
    core::LogError("Duplicate region color, this is not allowed! Regions: {}, {}", holder->RegionName(),
                   region.RegionName());
  } else {
    holder = &region;
  }
}

void RegionPicker::Update() {
  const std::optional<engine::RaycastHit> hit = HitUnderPointer();
  // With nothing hit, the last hovered region stays. A hit on a colour that no region holds clears
  // it.
  if (!hit) {
    return;
  }
  CacheTextureOf(hit->collider->Owner());
  if (cachedTexture) {
    const core::Color hoveredColor = cachedTexture->Sample(hit->textureCoord);
    const auto entry = regionDictionary.find(ColorKey(hoveredColor));
    OnRegionHovered(entry != regionDictionary.end() ? entry->second.Get() : nullptr);
  }
}

void RegionPicker::CacheTextureOf(Object& colliderObject) {
  // The picture is read when the object under the pointer changes, not every frame.
  if (cachedColliderObject != &colliderObject) {
    cachedColliderObject = &colliderObject;
    const auto* image = colliderObject.Get<engine::Image>();
    const bool hasPicture = image != nullptr && image->picture;
    cachedTexture =
        hasPicture ? std::optional(Service<engine::PictureReader>().Read(image->picture)) : std::nullopt;
  }
}

}  // namespace game
