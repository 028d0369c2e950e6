#pragma once

#include "engine/input/KeyActions.hpp"

namespace game {

// The keys of the game, which only the debug features have.
class GameInputActions : public engine::KeyActions {
 public:
  explicit GameInputActions(engine::Input& input) : KeyActions(input, bindings) {}

 private:
  static constexpr Binding bindings[] = {
      {"Debug", "Open Debug Menu", "F8"},
      {"Debug", "HideUI", "F1"},
      {"Debug", "ShowFrameRateMonitor", "F2"},
      {"Debug", "RestartScene", "F3"},
      {"Debug", "SlowTime", "F4"},
      {"Debug", "DisableMusic", "F5"},
  };
};

}  // namespace game
