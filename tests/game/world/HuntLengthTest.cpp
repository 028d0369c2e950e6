#include <limits>

#include "game/world/HuntLength.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

struct HuntLengthTest : WorldScene {};

TEST_F(HuntLengthTest, CountsTheDaysOfAHuntWhateverItsPace) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  const struct {
    float pace;
    int days;
  } cases[] = {
      {0.0015F, 667},
      {0.5F, 2},
      {2, 1},
      {0, 0},
      {-0.1F, 0},
      {nan, 0},
      {infinity, 0},
      // A damaged save may hold a pace that no int of days can count.
      {1e-38F, std::numeric_limits<int>::max()},
  };
  for (const auto& [pace, days] : cases) {
    shared.captureIncreasePerTick.Set(pace);
    EXPECT_EQ(HuntDays(shared), days) << "at a pace of " << pace;
  }
}

}  // namespace
}  // namespace game
