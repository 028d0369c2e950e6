/*
 * Checks that MissedTargets finds nothing amiss in a sound trial, and names the figure when one
 * thing in it is spoilt. SoundTrial builds the good trial from rows of ten games made by
 * RowWinning. Each case changes a fresh one through its function and gives a part of the message
 * expected.
 */
#include <gmock/gmock.h>

#include "balance/trial/Targets.hpp"

namespace balance {
namespace {

Row RowWinning(const char* name, Style style, int winsInTen) {
  Row row{name, style};
  // The first winsInTen games are won and the rest end in capture, so 7 gives a row that wins 70
  // %.
  for (int game = 0; game < 10; ++game) {
    row.setups.push_back({style, {.region = "Andes"}});
    row.records.push_back({.outcome = game < winsInTen ? Outcome::Won : Outcome::Captured,
                           .ticks = 3000,
                           .longTicks = 40,
                           .events = {"Common"}});
  }
  return row;
}

// Four rows of ten games with 40 long ticks each make the 1600 that one case below sets its 16
// empty draws against.
Trial SoundTrial() {
  return {{"Andes"},
          {"Common"},
          {RowWinning("one", Style::Careful, 7), RowWinning("other", Style::Careful, 8),
           RowWinning("reckless", Style::Reckless, 1), RowWinning("idle", Style::Idle, 0)}};
}

TEST(Targets, EachMissIsReportedWithItsFigure) {
  using Spoil = void (*)(Trial&);
  // The figures follow from the sound rows: with 6 wins the first careful row stands at 60 %
  // against 80 % for the other, 20.0 points apart.
  const std::vector<std::pair<Spoil, std::string>> cases{
      {[](Trial& trial) { trial.rows[0] = RowWinning("one", Style::Careful, 9); }, "one wins 90.0 %"},
      {[](Trial& trial) { trial.rows[0] = RowWinning("one", Style::Careful, 6); }, "20.0 points apart"},
      {[](Trial& trial) { trial.rows[2] = RowWinning("reckless", Style::Reckless, 2); }, "wins 20.0 %"},
      {[](Trial& trial) { trial.rows[3].records[0].outcome = Outcome::Undecided; }, "undefeated in 1"},
      {[](Trial& trial) { trial.rows[3].records[0].emptyDraws = 16; }, "16 of 1600"},
      {[](Trial& trial) { trial.rows[3].records[0].faults = {"stuck"}; }, "idle, seed 1: stuck"},
      {[](Trial& trial) { trial.regions.emplace_back("Urals"); }, "never wins from Urals"},
      {[](Trial& trial) { trial.plainEvents.emplace_back("Rare"); }, "\"Rare\" is seen in no game"},
      {[](Trial& trial) {
         for (int game = 0; game < 3; ++game) {
           // 3 of the 20 careful games get the event three times instead of once, which makes the
           // 15.0 %.
           trial.rows[1].records[game].events = {"Common", "Common", "Common"};
         }
       },
       "in 15.0 % of the careful games"},
  };
  EXPECT_THAT(MissedTargets(SoundTrial()), testing::IsEmpty());
  for (const auto& [spoil, miss] : cases) {
    Trial trial = SoundTrial();
    spoil(trial);
    // ElementsAre with one matcher asks for exactly one miss, so a case must not upset a second
    // target as well.
    EXPECT_THAT(MissedTargets(trial), testing::ElementsAre(testing::HasSubstr(miss)));
  }
}

}  // namespace
}  // namespace balance
