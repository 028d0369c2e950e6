#pragma once

#include "engine/scene/Object.hpp"

namespace game {

void BuildGameplayScene(engine::Object& root);

}  // namespace game
