/*
 * Declares the one call that builds the main menu under a scene's root.
 */
#pragma once

#include "engine/scene/Object.hpp"

namespace game {

void BuildMenuScene(engine::Object& root);

}  // namespace game
