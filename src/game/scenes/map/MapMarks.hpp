#pragma once

#include "game/scenes/WorldBuilder.hpp"
#include "game/ui/map/MapLayout.hpp"
#include "game/ui/theme/Ui.hpp"

// What is drawn over the land. Each `parent` lies as the map does.

namespace game {

// Also brings the nodes' anchors onto the map.
void BuildMarkers(Ui parent, const World& world, const MapLayout& layout);

void BuildRibbons(Ui parent, Ui planes, const World& world, const MapLayout& layout);
void BuildParticles(Ui parent, const World& world);
void BuildRewardBubble(Ui parent, Ui rules);

}  // namespace game
