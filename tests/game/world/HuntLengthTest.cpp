#include <limits>

#include "game/world/HuntLength.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

struct HuntLengthTest : WorldScene {};

TEST_F(HuntLengthTest, CountsTheDaysLeftWhateverThePace) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  const struct {
    float pace;
    float progress;
    int days;
  } cases[] = {
      {0.0015F, 0, 667},
      {0.0015F, 0.2F, 534},
      {0.0015F, 1, 0},
      {0.5F, 0, 2},
      {2, 0, 1},
      {0, 0.5F, 0},
      {-0.1F, 0, 0},
      {nan, 0, 0},
      {infinity, 0, 0},
      // A schemer can push the gauge below empty; a damaged save may hold a pace that no int of days can
      // count.
      {0.01F, -3, 400},
      {0.01F, 7, 0},
      {1e-38F, 0, std::numeric_limits<int>::max()},
  };
  for (const auto& [pace, progress, days] : cases) {
    shared.captureIncreasePerTick.Set(pace);
    shared.captureProgress.Set(progress);
    EXPECT_EQ(HuntDaysLeft(shared), days) << "at a pace of " << pace << " from " << progress;
  }
}

}  // namespace
}  // namespace game
