#pragma once

#include "game/ui/theme/Ui.hpp"
#include "playtest/driver/Driver.hpp"

namespace tests {

// The real app with a scene of the test's own in place of its first one.
class TestScene : public playtest::Driver {
 public:
  explicit TestScene(const std::function<void(game::Ui root)>& build = [](game::Ui) {}) {
    constexpr int index = 99;
    Tap("Consent Decline");
    Runtime().tree.SetScene(index, build);
    Runtime().tree.LoadScene(index);
    Frame();
  }

  game::Ui Root() { return Runtime().tree.Root(); }
};

}  // namespace tests
