#pragma once

#include <array>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Image.hpp"
#include "game/sound/SFXSingle.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// The panel of the selected region: it slides in and out, and shows the sections that apply there.
class RegionPanelUI final : public RegionPanelElement {
 public:
  static constexpr std::string_view slideId = "ShowRegionPanel";

  struct BiomePictures {
    engine::Picture lab;
    engine::Picture empty;
  };

  struct View {
    engine::TweenAnimation& showPanelTween;
    engine::Button& hideShowButton;
    Object& hideShowButtonRoom;     // The rail's place for it, which goes with it.
    engine::CanvasGroup& controls;  // Everything but that button.
    engine::Image& regionBackground;
    Object& regionLabUI;
    Object& regionRouteUI;
    Object& buildLabUI;
    Object& controlSlider;
    Object& marketControlledIcon;
    Object& increaseControlArrow;
    Object& decreaseControlArrow;
    SFXSingle& onOpenPanelSFX;
    SFXSingle& onClosePanelSFX;
    std::array<BiomePictures, 4> biomes;  // In the order of RegionBiome.
  };

  RegionPanelUI(Object& owner, const View& view) : RegionPanelElement(owner), view(view) {}

  bool IsHidden() const { return panelHidden; }

  void OnOpenPanel();
  void OnHidePanel() { SetHidden(true); }
  void OnHideShowButtonPressed() { panelHidden ? OnOpenPanel() : OnHidePanel(); }
  void ManualUpdateUI() { Redraw(); }

  engine::Picture GetRegionBiomeSprite(const Region& region) const;

 private:
  void OnCreate() override;
  void Update() override;
  void OnSelectedRegionChanged() override;
  void UpdateUI() override;

  void OnLayerOpened();
  void OnBackOnMap();
  void SetHidden(bool hidden);
  void RefreshControls() const;

  ChairmanEventEvent& openEventCanvas = shared.openEventCanvas;
  VoidEvent& openRouteCanvas = shared.openRouteCanvas;
  BoolEvent& openRegionCanvas = shared.openRegionCanvas;

  View view;
  bool panelHidden = true;
  bool layerOpen = false;  // An event or the route builder has the screen.
  bool outOfDate = false;
};

}  // namespace game
