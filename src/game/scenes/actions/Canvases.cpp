/*
 * Creates the canvas manager on the rules layer, hands it the layers it works with, and lists the
 * five that make up its gameplay canvas.
 */
#include "game/scenes/actions/Canvases.hpp"

namespace game {

CanvasManager& BuildCanvasManager(const GameplayLayers& layers, Ui mapMarks) {
  auto& canvases = layers.rules.Add<CanvasManager>(
      CanvasManager::View{mapMarks, layers.route, layers.upgrades, layers.upgradeBackground, layers.event});
  canvases.gameplayCanvas = {&*layers.hud, &*layers.regionPanel, &*layers.event, &*layers.confirm,
                             &*layers.notices};
  canvases.BlockAwayFromMap(layers.regionPanel);
  return canvases;
}

}  // namespace game
