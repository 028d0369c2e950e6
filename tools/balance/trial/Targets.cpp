/*
 * Compares a finished trial with the balance targets and gathers a line of text for each miss.
 * Rows are judged one by one by the style of their player, together with the faults of their
 * games; then come the checks that need the whole trial, on openings and events. All of them
 * append to one Misses, so the lines keep the order of the checks, and an empty result means that
 * every target was met.
 */
#include "balance/trial/Targets.hpp"

#include <algorithm>

namespace balance {
namespace {

constexpr float fewestCarefulWins = 60;  // Per cent.
constexpr float mostCarefulWins = 85;
constexpr float widestPersonalityGap = 15;
constexpr float recklessWinLimit = 15;
constexpr int shortestMedian = 2500;
constexpr int longestMedian = 4500;
constexpr int longTicksPerEmptyDraw = 100;
constexpr int longestMedianWait = 365;      // A game year, in ticks.
constexpr float mostGamesWithATriple = 10;  // Per cent of the careful games.

struct Misses {
  // The text is formatted only on a miss, but the arguments are worked out by the caller either
  // way.
  template <class... Args>
  void Unless(bool met, fmt::format_string<Args...> format, Args&&... args) {
    if (!met) {
      lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
  }

  std::vector<std::string> lines;
};

void CheckRow(const Row& row, Misses& misses) {
  const float wins = row.Percent(Outcome::Won);
  if (row.style == Style::Careful) {
    const int median = row.Median(&GameRecord::ticks);
    // Both bounds are allowed, so exactly 60 or 85 per cent passes, while the limits on waiting
    // and on reckless wins must be stayed under.
    misses.Unless(wins >= fewestCarefulWins && wins <= mostCarefulWins, "{} wins {:.1f} %, not {} to {}",
                  row.name, wins, fewestCarefulWins, mostCarefulWins);
    misses.Unless(median >= shortestMedian && median <= longestMedian,
                  "{} takes a median of {} ticks, not {} to {}", row.name, median, shortestMedian,
                  longestMedian);
    const int wait = row.Median(&GameRecord::longestWait);
    misses.Unless(wait < longestMedianWait, "{} waits a median of {} ticks with nothing to do, not under {}",
                  row.name, wait, longestMedianWait);
  } else if (row.style == Style::Reckless) {
    misses.Unless(wins < recklessWinLimit, "{} wins {:.1f} %, not under {}", row.name, wins,
                  recklessWinLimit);
  } else {
    // An idle player is meant to lose every game. A game cut short by an error is Undecided too,
    // so it is reported here as well as by CheckFaults.
    const int undefeated = row.Count(Outcome::Won) + row.Count(Outcome::Undecided);
    misses.Unless(undefeated == 0, "{} is undefeated in {} games", row.name, undefeated);
  }
}

void CheckFaults(const Row& row, Misses& misses) {
  for (std::size_t game = 0; game < row.records.size(); ++game) {
    const GameRecord& record = row.records[game];
    for (const std::string& fault : record.faults) {
      // Setups and records share their index, which is how a fault finds the seed of its game.
      misses.lines.push_back(fmt::format("{}, seed {}: {}", row.name, row.setups[game].opening.seed, fault));
    }
  }
}

void CheckOpenings(const Trial& trial, Misses& misses) {
  std::vector<float> wins;
  for (const Row& row : trial.rows) {
    if (row.style == Style::Careful) {
      wins.push_back(row.Percent(Outcome::Won));
    }
  }
  // There must be at least one careful row, as the maximum of an empty range is undefined. Wins of
  // 62, 70 and 78 per cent lie 16 points apart and miss the limit of 15.
  const float gap = std::ranges::max(wins) - std::ranges::min(wins);
  misses.Unless(gap <= widestPersonalityGap, "the personalities lie {:.1f} points apart, more than {}", gap,
                widestPersonalityGap);
  for (const std::string& region : trial.regions) {
    // A region where no careful game began has no wins either, so a trial with fewer careful games
    // than regions is bound to miss here.
    misses.Unless(trial.CarefulFrom(region).Count(Outcome::Won) > 0, "careful never wins from {}", region);
  }
}

void CheckEvents(const Trial& trial, Misses& misses) {
  const int emptyDraws = trial.Total(&GameRecord::emptyDraws);
  const int longTicks = trial.Total(&GameRecord::longTicks);
  // Multiplying avoids a division by zero and its rounding. 3 empty draws pass with 301 long ticks
  // but not with 300, and a trial without any long tick misses, since 0 is not less than 0.
  misses.Unless(emptyDraws * longTicksPerEmptyDraw < longTicks,
                "{} of {} long ticks find every event filtered out, not under 1 in {}", emptyDraws, longTicks,
                longTicksPerEmptyDraw);
  for (const std::string& event : trial.plainEvents) {
    misses.Unless(trial.GamesWith(event) > 0, "\"{}\" is seen in no game", event);
  }
  const float triples = trial.CarefulRepeats().gamesWithTriplePercent;
  misses.Unless(triples <= mostGamesWithATriple,
                "in {:.1f} % of the careful games some plain event comes three times, not at most {}",
                triples, mostGamesWithATriple);
}

}  // namespace

std::vector<std::string> MissedTargets(const Trial& trial) {
  Misses misses;
  for (const Row& row : trial.rows) {
    CheckRow(row, misses);
    CheckFaults(row, misses);
  }
  CheckOpenings(trial, misses);
  CheckEvents(trial, misses);
  return misses.lines;
}

}  // namespace balance
