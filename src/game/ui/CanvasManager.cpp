/*
 * Switches the screen between the map and the layers that cover it: events, routes and upgrades.
 * Requests arrive through the shared events heard from OnCreate on. Opening a layer goes through
 * LeaveMap, which blocks the map's controls and takes the pause hold; OpenRegionCanvas is the way
 * back, undoing both. The end of a game instead clears the layers and hides the gameplay canvases.
 */
#include "game/ui/CanvasManager.hpp"

#include "game/ui/event_dialog/EventPanelUI.hpp"
#include "game/ui/region_panel/RegionPanelUI.hpp"
#include "game/ui/upgrades/UpgradeTabSelector.hpp"

namespace game {

void CanvasManager::BlockAwayFromMap(Object& controls) {
  // The address of the new group is kept and used at every switch, so the controls must last as
  // long as this component does.
  mapControls.push_back(&controls.Add<engine::CanvasGroup>());
}

void CanvasManager::OpenEventCanvas(ChairmanEvent& event) {
  view.regionCanvas.SetActive(false);
  // The panel is filled before its canvas is shown, so the event is in place when it appears.
  eventPanelUI->DisplayEvent(event);
  view.eventCanvas.SetActive(true);
  LeaveMap();
  changeEventMusicParameter.Raise(1);
}

void CanvasManager::OpenRouteCanvas() {
  view.routeCanvas.SetActive(true);
  // The selection cannot be cleared while a route is being drawn; OpenRegionCanvas enables the
  // button again.
  clearSelectedRegionButton->SetInteractable(false);
  LeaveMap();
}

void CanvasManager::OpenProductionUpgradeCanvas() {
  OpenUpgradeCanvas();
  upgradeTabSelector->SelectProductionTab();
}

void CanvasManager::OpenManagementUpgradeCanvas() {
  OpenUpgradeCanvas();
  upgradeTabSelector->SelectManagementTab();
}

void CanvasManager::OpenRegionCanvas(bool openPanel) {
  ShowOnlyMap();
  clearSelectedRegionButton->SetInteractable(true);
  AllowMapControls(true);
  if (openPanel) {
    OpenRegionInfoPanel();
  } else {
    // Returning without the panel also drops the selection, so no region stays chosen unseen.
    selectedRegion.Set(nullptr);
  }
  // Gives back the hold that LeaveMap took, once the map's controls answer again.
  pauseHold.GiveBack();
}

void CanvasManager::OpenRegionInfoPanel() {
  regionInfoPanel->OnOpenPanel();
}

void CanvasManager::CloseRegionInfoPanel() {
  regionInfoPanel->OnHidePanel();
}

void CanvasManager::OnEndScreenOpen() {
  ShowOnlyMap();
  for (Object* canvas : gameplayCanvas) {
    canvas->SetActive(false);
  }
}

void CanvasManager::OnCreate() {
  // Listening starts at creation, and every component is created before any starts, so a request
  // raised in the first frame is heard.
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

void CanvasManager::OpenUpgradeCanvas() {
  // A route canvas left open would otherwise share the screen with the upgrades.
  view.routeCanvas.SetActive(false);
  view.upgradeCanvas.SetActive(true);
  view.upgradeBackgroundCanvas.SetActive(true);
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
  // The groups stay on screen and are only marked, so nothing has to be rebuilt on the way back.
  for (engine::CanvasGroup* group : mapControls) {
    group->interactable = allowed;
  }
}

}  // namespace game
