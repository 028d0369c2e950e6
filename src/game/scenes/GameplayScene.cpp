/*
 * Assembles the gameplay scene by building its parts in order and passing earlier ones to those
 * that need them. Where two parts need each other, the later one is linked into the earlier after
 * both exist. BuildGameplay makes the playable core and returns handles to it; BuildGameplayScene
 * adds the reward bubble, the creation screen and the fade.
 */
#include "game/scenes/GameplayScene.hpp"

#include "game/chairman/TraitManager.hpp"
#include "game/events/EventManager.hpp"
#include "game/scenes/GameplayLayers.hpp"
#include "game/scenes/Saving.hpp"
#include "game/scenes/WorldBuilder.hpp"
#include "game/scenes/actions/Canvases.hpp"
#include "game/scenes/actions/ConfirmPanels.hpp"
#include "game/scenes/actions/RouteBuilder.hpp"
#include "game/scenes/chairman/Creation.hpp"
#include "game/scenes/chairman/PatronPanel.hpp"
#include "game/scenes/event_dialog/EventDialog.hpp"
#include "game/scenes/hud/BottomBar.hpp"
#include "game/scenes/hud/TopBar.hpp"
#include "game/scenes/map/MapMarks.hpp"
#include "game/scenes/map/WorldMap.hpp"
#include "game/scenes/notices/EndScreen.hpp"
#include "game/scenes/notices/Notices.hpp"
#include "game/scenes/region_panel/RegionPanel.hpp"
#include "game/scenes/settings/SettingsScreen.hpp"
#include "game/scenes/upgrades/UpgradeScreen.hpp"
#include "game/ui/theme/SceneFade.hpp"
#include "game/world/CaptureController.hpp"
#include "game/world/GameDateDisplay.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/TimeManager.hpp"

namespace game {

// Apart from regions, laboratories and those in StartOrder.hpp, components tick and hear an event in the
// order in which they are built here.
Gameplay BuildGameplay(Object& root) {
  const GameplayLayers layers(root);
  layers.rules.Add<GameManager>();
  SaveLoadManager& saving = BuildSaving(layers.rules);
  auto& events = layers.rules.Add<EventManager>();

  // The map shows this world, and the canvases and route builder below need the map, so these
  // steps cannot change places.
  const World world = BuildWorld(layers.rules);
  const WorldMap map = BuildWorldMap(layers, world);
  CanvasManager& canvases = BuildCanvasManager(layers, map.marks);
  canvases.clearSelectedRegionButton = &map.sea;

  map.MakeWayFor(BuildRegionPanel(layers.regionPanel, canvases, BuildConfirmPanels(layers.confirm)));
  RouteBuilderUI& routeBuilder = BuildRouteBuilder(layers, world, map);

  const TopBar topBar = BuildTopBar(layers.hud);
  // The manager takes the panel when constructed, so the top bar comes first; Control then gives
  // the bar its manager in return.
  auto& time = layers.rules.Add<TimeManager>(topBar.time.panel);
  topBar.time.Control(time);
  layers.rules.Add<GameDateDisplay>(topBar.time.panel);
  BuildBottomBar(layers.hud, topBar);
  // Set only now because the patron panel is built after the route builder.
  routeBuilder.labManagementCanvas = &BuildPatronPanel(layers, canvases, events);
  // The callback keeps a reference to the save manager, not a copy, so it must not be called once
  // that component is gone.
  BuildSettings(root, topBar.settings, [&saving] { saving.SaveAndQuit(); });
  layers.rules.Add<TraitManager>();
  BuildUpgradeScreen(layers, canvases);

  EventPanelUI& eventDialog = BuildEventDialog(layers.event, canvases);

  layers.rules.Add<CaptureController>();
  BuildNotices(layers);
  BuildEndScreen(root, saving);
  return {layers, map, topBar, time, saving, events, routeBuilder, eventDialog};
}

void BuildGameplayScene(Object& root) {
  const Gameplay game = BuildGameplay(root);
  BuildRewardBubble(game.map.marks, game.layers.rules);
  // The save manager was built long before this screen, so it gets the pointer here, before the
  // scene fades in.
  game.saving.creationScreen = &BuildCreation(root);
  FadeInScene(root);
}

}  // namespace game
