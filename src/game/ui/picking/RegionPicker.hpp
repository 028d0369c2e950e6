#pragma once

#include <map>

#include "engine/services/PictureReader.hpp"
#include "game/ui/picking/PointerRay.hpp"
#include "game/world/Region.hpp"

namespace game {

// Finds the region under the pointer on a picture in which every region has a colour of its own.
class RegionPicker final : public PointerRay {
 public:
  using PointerRay::PointerRay;

  // Creating or destroying a picker forgets every colour, so regions subscribe once all pickers exist.
  static void Subscribe(Region& region, core::Color color);

  Region* HoveredRegion() const { return currentRegion; }
  void OnRegionHovered(Region* hoveredRegion) { currentRegion = hoveredRegion; }

 private:
  void OnCreate() override { regionDictionary.clear(); }
  void Update() override;
  void OnDestroy() override { regionDictionary.clear(); }

  void CacheTextureOf(Object& colliderObject);

  static inline std::map<std::string, Ref<Region>> regionDictionary;

  Ref<Region> currentRegion;
  Ref<Object> cachedColliderObject;
  std::optional<engine::Bitmap> cachedTexture;
};

}  // namespace game
