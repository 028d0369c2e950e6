/*
 * Slides the region panel in and out and switches its sections to suit the selected region.
 * Selecting a region opens the panel and clearing the selection closes it, while an event or the
 * route builder hides it and locks its controls until the map returns. Changes to shared figures
 * only set a flag, which the next frame turns into one redraw of the widgets.
 */
#include "game/ui/region_panel/RegionPanelUI.hpp"

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"

namespace game {

void RegionPanelUI::OnOpenPanel() {
  if (ShownRegion() != nullptr) {
    // Update drops its redraws while the panel is hidden, so the widgets are brought up to date
    // here before it slides in.
    updateRegionUI.Raise();
    SetHidden(false);
  }
}

engine::Picture RegionPanelUI::GetRegionBiomeSprite(const Region& region) const {
  const BiomePictures& pictures = view.biomes.at(static_cast<std::size_t>(region.regionBiome));
  return region.presence || !region.IsVacant() ? pictures.lab : pictures.empty;
}

void RegionPanelUI::OnCreate() {
  RegionPanelElement::OnCreate();
  Listen(openEventCanvas, &RegionPanelUI::OnLayerOpened);
  Listen(openRouteCanvas, &RegionPanelUI::OnLayerOpened);
  Listen(openRegionCanvas, &RegionPanelUI::OnBackOnMap);

  // These change while time stands still, when no tick comes to redraw the panel.
  const auto follow = [this](auto&... events) { (Listen(events, [this] { outOfDate = true; }), ...); };
  // Several of these events in one frame still lead to a single redraw.
  follow(shared.labCount.changed, shared.routeCount.changed, shared.maxLabs.changed,
         shared.maxRoutesPerLab.changed, shared.maxLabProduction.changed, shared.enableRerouting.changed,
         shared.selectedPersonality.changed, terms.languageChanged);
  RefreshControls();
}

void RegionPanelUI::Update() {
  // The flag is cleared even while the panel is hidden, since opening it redraws anyway.
  if (std::exchange(outOfDate, false) && !panelHidden) {
    updateRegionUI.Raise();
  }
}

void RegionPanelUI::OnSelectedRegionChanged() {
  SetHidden(ShownRegion() == nullptr);
  Redraw();
}

void RegionPanelUI::UpdateUI() {
  const Region& region = *ShownRegion();
  view.regionBackground.picture = GetRegionBiomeSprite(region);
  view.buildLabUI.SetActive(CanBuildLaboratory(shared, region));
  view.regionLabUI.SetActive(ShownLab() != nullptr);
  view.regionRouteUI.SetActive(LabGroupRegistrar::GetIncomingRoute(region) != nullptr);
  view.marketControlledIcon.SetActive(region.IsControlled());
  view.controlSlider.SetActive(!region.IsControlled());
  view.increaseControlArrow.SetActive(region.presence);
  // A region with neither presence nor control shows no arrow.
  view.decreaseControlArrow.SetActive(!region.presence && region.control > 0);
}

void RegionPanelUI::OnLayerOpened() {
  layerOpen = true;
  OnHidePanel();
}

void RegionPanelUI::OnBackOnMap() {
  // The flag has to be cleared before the controls are refreshed, as they read it. A hidden panel
  // stays hidden here.
  layerOpen = false;
  RefreshControls();
  Redraw();
}

void RegionPanelUI::SetHidden(bool hidden) {
  // The slide and the sound play only on a real change, but the controls are refreshed each time,
  // because the selection may differ even if the panel does not move.
  if (std::exchange(panelHidden, hidden) != hidden) {
    hidden ? view.showPanelTween.PlayBackwardsById(slideId) : view.showPanelTween.PlayForwardById(slideId);
    (hidden ? view.onClosePanelSFX : view.onOpenPanelSFX).Play();
  }
  RefreshControls();
}

void RegionPanelUI::RefreshControls() const {
  // The end of a route that is being drawn is shown beside its bill as it is, but only to be read.
  view.controls.interactable = !panelHidden && !layerOpen;
  const bool foldable = ShownRegion() != nullptr && !layerOpen;
  view.hideShowButton.SetInteractable(foldable);
  view.hideShowButton.Owner().SetActive(foldable);
  view.hideShowButtonRoom.SetActive(foldable);
}

}  // namespace game
