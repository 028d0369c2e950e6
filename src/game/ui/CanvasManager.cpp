#include "game/ui/CanvasManager.hpp"

namespace game {

void CanvasManager::BlockAwayFromMap(Object& controls) {
  mapControls.push_back(&controls.Add<engine::CanvasGroup>());
}

void CanvasManager::OpenEventCanvas(ChairmanEvent& event) {
  view.regionCanvas.SetActive(false);
  screens.displayEvent(event);
  view.eventCanvas.SetActive(true);
  LeaveMap();
  changeEventMusicParameter.Raise(1);
}

void CanvasManager::OpenRouteCanvas() {
  view.routeCanvas.SetActive(true);
  AllowClearingSelection(false);
  LeaveMap();
}

void CanvasManager::OpenRegionCanvas(bool openPanel) {
  ShowOnlyMap();
  AllowClearingSelection(true);
  AllowMapControls(true);
  if (openPanel) {
    screens.openRegionPanel();
  } else {
    selectedRegion.Set(nullptr);
  }
  pauseHold.GiveBack();
}

void CanvasManager::OnEndScreenOpen() {
  ShowOnlyMap();
  for (Object* canvas : gameplayCanvas) {
    canvas->SetActive(false);
  }
}

void CanvasManager::OnCreate() {
  Listen(shared.openProdUpgradeCanvas, &CanvasManager::OpenProductionUpgradeCanvas);
  Listen(shared.openManagementUpgradeCanvas, &CanvasManager::OpenManagementUpgradeCanvas);
  Listen(shared.openRouteCanvas, &CanvasManager::OpenRouteCanvas);
  Listen(shared.openRegionCanvas, &CanvasManager::OpenRegionCanvas);
  Listen(shared.openEventCanvas, &CanvasManager::OpenEventCanvas);
  Listen(shared.openRegionMap, &CanvasManager::OpenRegionMap);
  Listen(shared.openRegionInfoPanel, &CanvasManager::OpenRegionInfoPanel);
  Listen(shared.closeRegionInfoPanel, &CanvasManager::CloseRegionInfoPanel);
  Listen(shared.winEvent, &CanvasManager::OnEndScreenOpen);
  Listen(shared.loseEvent, &CanvasManager::OnEndScreenOpen);
}

void CanvasManager::OpenUpgradeCanvas(const std::function<void()>& selectTab) {
  view.routeCanvas.SetActive(false);
  view.upgradeCanvas.SetActive(true);
  view.upgradeBackgroundCanvas.SetActive(true);
  selectTab();
  LeaveMap();
  changeEventMusicParameter.Raise(1);
}

// One return to the map closes every layer, so one hold serves however many were opened.
void CanvasManager::LeaveMap() {
  AllowMapControls(false);
  pauseHold.Take();
}

void CanvasManager::ShowOnlyMap() {
  view.routeCanvas.SetActive(false);
  view.upgradeCanvas.SetActive(false);
  view.upgradeBackgroundCanvas.SetActive(false);
  OpenRegionMap();
}

void CanvasManager::AllowMapControls(bool allowed) {
  for (engine::CanvasGroup* group : mapControls) {
    group->interactable = allowed;
  }
}

void CanvasManager::AllowClearingSelection(bool allowed) {
  if (clearSelectedRegionButton) {
    clearSelectedRegionButton->SetInteractable(allowed);
  }
}

}  // namespace game
