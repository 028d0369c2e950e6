#pragma once

#include "engine/scene/Object.hpp"

namespace game {

// The game itself as a practice that is never saved, in which nothing happens unless a stage asks for it.
void BuildTutorialScene(engine::Object& root);

}  // namespace game
