#pragma once

#include "engine/runtime/Runtime.hpp"
#include "game/app/Configuration.hpp"
#include "game/state/Shared.hpp"

namespace game {

// The whole game, from its first scene on. Whoever owns it steps and draws its runtime.
class App {
 public:
  explicit App(const engine::Host& host);

  // Whatever the scenes use is declared before the runtime, so that it outlives them.
  Shared shared;
  Configuration configuration;
  engine::Runtime runtime;
};

}  // namespace game
