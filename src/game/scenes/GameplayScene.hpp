#pragma once

#include "engine/scene/Object.hpp"
#include "game/events/EventManager.hpp"
#include "game/save/SaveLoadManager.hpp"
#include "game/scenes/GameplayLayers.hpp"
#include "game/scenes/hud/TopBar.hpp"
#include "game/scenes/map/WorldMap.hpp"
#include "game/ui/actions/RouteBuilderUI.hpp"
#include "game/ui/event_dialog/EventPanelUI.hpp"

namespace game {

// What a real game and the tutorial have in common, for each to add its own to.
struct Gameplay {
  GameplayLayers layers;
  WorldMap map;
  TopBar topBar;
  TimeManager& time;
  SaveLoadManager& saving;
  EventManager& events;
  RouteBuilderUI& routeBuilder;
  EventPanelUI& eventDialog;
};

Gameplay BuildGameplay(engine::Object& root);

void BuildGameplayScene(engine::Object& root);

}  // namespace game
