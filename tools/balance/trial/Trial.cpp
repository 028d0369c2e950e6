/*
 * Runs the trial and answers questions about its games. RunTrial first surveys the app for regions
 * and plain events, then turns each row plan into seeded setups and has PlayGames play them. The
 * queries go over the stored rows afresh at each call and rely on setups and records matching by
 * index.
 */
#include "balance/trial/Trial.hpp"

#include <algorithm>

#include "balance/trial/Workers.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/world/GameManager.hpp"

namespace balance {
namespace {

using game::Personality;

struct RowPlan {
  const char* name;
  Style style;
  // Without a value, SetUp lets the personalities take turns.
  std::optional<Personality> personality;
};

constexpr std::array<RowPlan, 5> rowPlans{{
    {"careful, mobster", Style::Careful, Personality::MOBSTER},
    {"careful, schemer", Style::Careful, Personality::SCHEMER},
    {"careful, subterfuge", Style::Careful, Personality::SUBTERFUGE},
    {"reckless", Style::Reckless},
    {"idle", Style::Idle},
}};

Trial SurveyContent() {
  // The survey needs a started game of its own. It ends with this function, before PlayGames
  // starts its processes, and what is kept from it are strings, not pointers into the game.
  playtest::Driver driver;
  Hands(driver).StartGame(Personality::MOBSTER);
  Trial trial;
  for (const game::Region* region : game::GameManager::GetAllRegions()) {
    trial.regions.push_back(region->RegionName());
  }
  // Sorting ties a seed to the same region whatever order the game lists them in.
  std::ranges::sort(trial.regions);
  for (const game::ChairmanEvent* event : game::EventLibrary::Events()) {
    if (!event->IsChained()) {
      trial.plainEvents.push_back(event->event_title);
    }
  }
  return trial;
}

GameSetup SetUp(const RowPlan& plan, const std::vector<std::string>& regions, std::uint32_t seed) {
  // Regions change with every seed, personalities only after a full round of regions, so each
  // personality meets each region. With 4 regions, seed 9 is in lap 2 and takes region 1 and, if
  // the plan names none, personality 2. The list of regions must not be empty.
  const std::size_t lap = seed / regions.size();
  const Personality inTurn = game::allPersonalities.at(lap % game::allPersonalities.size());
  return {plan.style, {plan.personality.value_or(inTurn), regions.at(seed % regions.size()), seed}};
}

}  // namespace

int Row::Count(Outcome outcome) const {
  return static_cast<int>(std::ranges::count(records, outcome, &GameRecord::outcome));
}

float Row::Percent(Outcome outcome) const {
  // Dividing by at least 1 makes an empty row 0 per cent.
  return 100.0F * static_cast<float>(Count(outcome)) /
         static_cast<float>(std::max<std::size_t>(records.size(), 1));
}

int Row::Median(int GameRecord::*tick) const {
  const bool winsOnly = Count(Outcome::Won) > 0;
  std::vector<int> ticks;
  for (const GameRecord& record : records) {
    if (record.*tick > 0 && (!winsOnly || record.outcome == Outcome::Won)) {
      ticks.push_back(record.*tick);
    }
  }
  std::ranges::sort(ticks);
  // For an even number of values this is the upper of the middle two: 10, 20, 30 and 40 give 30.
  return ticks.empty() ? 0 : ticks[ticks.size() / 2];
}

Row Trial::CarefulFrom(const std::string& region) const {
  Row from{"careful, from " + region};
  for (const Row& row : rows) {
    for (std::size_t game = 0; game < row.setups.size(); ++game) {
      if (row.style == Style::Careful && row.setups[game].opening.region == region) {
        from.setups.push_back(row.setups[game]);
        from.records.push_back(row.records[game]);
      }
    }
  }
  return from;
}

int Trial::Total(int GameRecord::*count) const {
  int total = 0;
  for (const Row& row : rows) {
    for (const GameRecord& record : row.records) {
      total += record.*count;
    }
  }
  return total;
}

int Trial::GamesWith(const std::string& event) const {
  // A game counts once, however often the event came in it.
  const auto met = [&](const GameRecord& record) { return std::ranges::count(record.events, event) > 0; };
  int games = 0;
  for (const Row& row : rows) {
    games += static_cast<int>(std::ranges::count_if(row.records, met));
  }
  return games;
}

Repeats Trial::CarefulRepeats() const {
  Repeats repeats;
  int games = 0;
  int triples = 0;
  int twice = 0;
  for (const Row& row : rows) {
    if (row.style != Style::Careful) {
      continue;
    }
    for (const GameRecord& record : row.records) {
      std::map<std::string, int> shown;
      for (const std::string& event : record.events) {
        if (std::ranges::count(plainEvents, event) > 0) {
          ++shown[event];
        }
      }
      // Triples counts games, while twice below counts events. A game that shows one event three
      // times and another twice adds 1 to each, and 3 and 2 to the sums in meanShown.
      triples += std::ranges::any_of(shown, [](const auto& entry) { return entry.second >= 3; }) ? 1 : 0;
      for (const auto& [event, times] : shown) {
        twice += times == 2 ? 1 : 0;
        repeats.meanShown[event] += static_cast<float>(times);
      }
      ++games;
    }
  }
  const float count = static_cast<float>(std::max(games, 1));
  repeats.gamesWithTriplePercent = 100.0F * static_cast<float>(triples) / count;
  repeats.meanShownTwice = static_cast<float>(twice) / count;
  for (auto& [event, mean] : repeats.meanShown) {
    // The sums are divided by all careful games, including those in which the event never came.
    mean /= count;
  }
  return repeats;
}

Trial RunTrial(int gamesPerRow, std::uint32_t firstSeed, int jobs) {
  Trial trial = SurveyContent();
  std::uint32_t seed = firstSeed;
  for (const RowPlan& plan : rowPlans) {
    Row& row = trial.rows.emplace_back(Row{plan.name, plan.style});
    for (int game = 0; game < gamesPerRow; ++game) {
      // The seed runs on from row to row, so no two rows share a game: with 100 games a row from
      // seed 1, the second row starts at 101.
      row.setups.push_back(SetUp(plan, trial.regions, seed++));
    }
    row.records = PlayGames(row.setups, jobs);
  }
  return trial;
}

}  // namespace balance
