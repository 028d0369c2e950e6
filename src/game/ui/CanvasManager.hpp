#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Control.hpp"
#include "engine/ui/Element.hpp"
#include "game/state/GameComponent.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// Switches the full-screen layers on request. The map is home; the event, route and upgrade layers each hold
// the pause from when they open until the player returns to it.
class CanvasManager final : public GameComponent {
 public:
  struct View {
    Object& regionCanvas;
    Object& routeCanvas;
    Object& upgradeCanvas;
    Object& upgradeBackgroundCanvas;
    Object& eventCanvas;
  };

  // What the screens on those layers do when they are called up.
  struct Screens {
    std::function<void(ChairmanEvent&)> displayEvent = [](ChairmanEvent&) {};
    std::function<void()> selectProductionTab = [] {};
    std::function<void()> selectManagementTab = [] {};
    std::function<void()> openRegionPanel = [] {};
    std::function<void()> hideRegionPanel = [] {};
  };

  CanvasManager(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  Screens screens;
  std::vector<Object*> gameplayCanvas;  // Hidden when the game ends.
  Ref<engine::Button> clearSelectedRegionButton;

  // Keeps the controls at and below `controls` from being worked while a layer is open over the map.
  void BlockAwayFromMap(Object& controls);

  void OpenEventCanvas(ChairmanEvent& event);
  void OpenRouteCanvas();
  void OpenProductionUpgradeCanvas() { OpenUpgradeCanvas(screens.selectProductionTab); }
  void OpenManagementUpgradeCanvas() { OpenUpgradeCanvas(screens.selectManagementTab); }
  void OpenRegionCanvas(bool openPanel);
  void OpenRegionMap() { view.regionCanvas.SetActive(true); }
  void OpenRegionInfoPanel() { screens.openRegionPanel(); }
  void CloseRegionInfoPanel() { screens.hideRegionPanel(); }
  void OnEndScreenOpen();

 private:
  void OnCreate() override;

  void OpenUpgradeCanvas(const std::function<void()>& selectTab);
  void LeaveMap();
  void ShowOnlyMap();
  void AllowMapControls(bool allowed);
  void AllowClearingSelection(bool allowed);

  RegionVariable& selectedRegion = shared.selectedRegion;
  FloatEvent& changeEventMusicParameter = shared.changeEventMusicParameter;

  View view;
  std::vector<engine::CanvasGroup*> mapControls;
  PauseHold pauseHold{*this, shared};
};

}  // namespace game
