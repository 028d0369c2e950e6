#pragma once

#include <vector>

#include "engine/ui/Control.hpp"
#include "engine/ui/Element.hpp"
#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

class EventPanelUI;
class RegionPanelUI;
class UpgradeTabSelector;

// Switches the full-screen layers on request. The map is home; the pause is held from when the event, route
// or upgrade layer opens until the player returns to it.
class CanvasManager final : public GameComponent {
 public:
  struct View {
    Object& regionCanvas;
    Object& routeCanvas;
    Object& upgradeCanvas;
    Object& upgradeBackgroundCanvas;
    Object& eventCanvas;
  };

  CanvasManager(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  // The builder of each screen links it here.
  Ref<EventPanelUI> eventPanelUI;
  Ref<UpgradeTabSelector> upgradeTabSelector;
  Ref<RegionPanelUI> regionInfoPanel;
  Ref<engine::Button> clearSelectedRegionButton;

  std::vector<Object*> gameplayCanvas;  // Hidden when the game ends.

  // Keeps the controls at and below `controls` from being worked while a layer is open over the map.
  void BlockAwayFromMap(Object& controls);

  void OpenEventCanvas(ChairmanEvent& event);
  void OpenRouteCanvas();
  void OpenProductionUpgradeCanvas();
  void OpenManagementUpgradeCanvas();
  void OpenRegionCanvas(bool openPanel);
  void OpenRegionMap() { view.regionCanvas.SetActive(true); }
  void OpenRegionInfoPanel();
  void CloseRegionInfoPanel();
  void OnEndScreenOpen();

 private:
  void OnCreate() override;

  void OpenUpgradeCanvas();
  void LeaveMap();
  void ShowOnlyMap();
  void AllowMapControls(bool allowed);

  RegionVariable& selectedRegion = shared.selectedRegion;
  FloatEvent& changeEventMusicParameter = shared.changeEventMusicParameter;

  View view;
  std::vector<engine::CanvasGroup*> mapControls;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
