#pragma once

#include "engine/scene/SceneTree.hpp"
#include "engine/services/Chance.hpp"
#include "engine/services/Terms.hpp"
#include "game/state/Shared.hpp"

namespace game {

using core::Vec2;
using engine::NextFrame, engine::RealSeconds, engine::Routine, engine::RoutineHandle, engine::Seconds;
using engine::Object;

// A component of this game: one that has the catalogue and the translations at hand.
class GameComponent : public engine::Component {
 public:
  using Component::Component;

 protected:
  Shared& shared = Service<Shared>();
  engine::Terms& terms = Service<engine::Terms>();

  core::Random& GameplayRandom() const { return Service<engine::Chance>().gameplay; }
  core::Random& VisualRandom() const { return Service<engine::Chance>().visuals; }
};

}  // namespace game
