#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

// The small widgets of the region panel, each of which shows one thing.

namespace game {

// The region's name, and a mark where the locals run a laboratory of their own.
class RegionNameUI final : public RegionPanelElement {
 public:
  RegionNameUI(Object& owner, engine::Text& regionName) : RegionPanelElement(owner), regionName(regionName) {}

  engine::Image* localLabIcon = nullptr;

 private:
  void UpdateUI() override;

  engine::Text& regionName;
};

// An arrow for the way a value has moved since it was last drawn. It goes on the object of its image.
class RegionIconUI final : public RegionPanelElement {
 public:
  enum class LinkedData { NONE, POLICE_SEVERITY, CARTEL_SEVERITY, CONTROL, OVERPRODUCTION };

  RegionIconUI(Object& owner, LinkedData linkedData) : RegionPanelElement(owner), linkedData(linkedData) {}

  engine::Picture increasingTex;
  engine::Picture decreasingTex;

 private:
  void UpdateUI() override;
  float ValueIn(const Region& region) const;

  LinkedData linkedData;
  BoolVariable& paused = shared.paused;
  engine::Image& icon = *Owner().Get<engine::Image>();
  Ref<Region> lastRegion;
  float lastValue = 0;
};

// Shows whether the region has a surplus to spend on loyalty. It goes on the object of its image.
class RegionLoyaltyUI final : public RegionPanelElement {
 public:
  using RegionPanelElement::RegionPanelElement;

  engine::Picture idleLoyaltyIcon;
  engine::Picture increasingLoyaltyIcon;

 private:
  void UpdateUI() override;

  engine::Image& loyaltyIconUI = *Owner().Get<engine::Image>();
};

// A laboratory's production on a row of half stars, followed in black by the room left to upgrade it.
class RegionProductionUI final : public RegionPanelElement {
 public:
  using RegionPanelElement::RegionPanelElement;

 private:
  void UpdateUI() override;

  FloatVariable& maxLabProduction = shared.maxLabProduction;

  std::vector<engine::Image*> stars = Owner().GetAllBelow<engine::Image>();
};

// Keeps the slider on its object at one of the region's values.
class RegionSliderUI final : public RegionPanelElement {
 public:
  enum class LinkedData { NONE, POLICE_SEVERITY, CARTEL_SEVERITY, CONTROL };

  RegionSliderUI(Object& owner, LinkedData linkedData) : RegionPanelElement(owner), linkedData(linkedData) {}

 private:
  void UpdateUI() override;

  LinkedData linkedData;
  engine::Slider& slider = *Owner().Get<engine::Slider>();
};

}  // namespace game
