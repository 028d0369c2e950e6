#pragma once

#include "engine/scene/Object.hpp"

namespace game {

// Makes every button of the scene click when it is tapped, or knock when it refuses.
void AddTapSounds(engine::Object& scene);

}  // namespace game
