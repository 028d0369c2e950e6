#include <gmock/gmock.h>

#include "balance/trial/Game.hpp"

namespace balance {
namespace {

// Any change to the content deals other games, and one in four is lost, so no single seed can be relied on.
TEST(Players, TheCarefulOneWinsAWholeGameThroughTheRealControls) {
  constexpr std::uint32_t tries = 6;
  GameRecord record;
  for (std::uint32_t seed = 1; seed <= tries && record.outcome != Outcome::Won; ++seed) {
    record = PlayGame({Style::Careful, {.seed = seed}});
    ASSERT_THAT(record.faults, testing::IsEmpty()) << "seed " << seed;
  }
  EXPECT_EQ(record.outcome, Outcome::Won);
}

TEST(Players, TheRecklessOneIsRuinedByDebt) {
  const GameRecord record = PlayGame({Style::Reckless});
  EXPECT_THAT(record.faults, testing::IsEmpty());
  EXPECT_EQ(record.outcome, Outcome::LoyaltyRanOut);
}

}  // namespace
}  // namespace balance
