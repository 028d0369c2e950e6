/*
 * Writes the results of a trial as Markdown in four parts: a table with a line for each row, the
 * careful wins by starting region, the rarest plain events, and the plain events that careful
 * games repeat most. The figures come from the queries of Row and Trial; the code here orders,
 * shortens and formats them. The events part counts the games of all players, the repeats part
 * those of careful ones alone.
 */
#include "balance/trial/Report.hpp"

#include <algorithm>
#include <functional>

namespace balance {
namespace {

std::string MedianText(const Row& row, int GameRecord::*tick) {
  const int median = row.Median(tick);
  // A median of 0 means that no game had such a tick, so a dash is shown instead of a number that
  // could be taken for one.
  return median > 0 ? std::to_string(median) : "-";
}

std::string HuntedWinsText(const Row& row) {
  const auto hunted = std::ranges::count_if(
      row.records, [](const GameRecord& record) { return record.outcome == Outcome::Won && record.hunted; });
  const int wins = row.Count(Outcome::Won);
  // Multiplying before the division keeps whole per cents, rounded down: 7 hunted wins of 9 give
  // 700 / 9 = 77. Without wins there is nothing to divide by.
  return wins > 0 ? std::to_string(100 * hunted / wins) : "-";
}

void WriteTable(const Trial& trial, std::ostream& out) {
  // Header, alignment row and data share this format, so a new column needs an argument in all
  // three calls. The widths are minimums; a longer name pushes its line out of step but the table
  // stays valid.
  static constexpr std::string_view line =
      "| {:<19} | {:>5} | {:>5} | {:>9} | {:>9} | {:>5} | {:>12} | {:>11} | {:>13} | {:>12} |\n";
  const auto percent = [](const Row& row, Outcome outcome) {
    return fmt::format("{:.1f}", row.Percent(outcome));
  };
  out << fmt::format(line, "Player", "Games", "Won %", "Loyalty %", "Capture %", "Ticks", "Won hunted %",
                     "First route", "First secured", "Longest wait");
  out << fmt::format(line, ":--", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:");
  for (const Row& row : trial.rows) {
    out << fmt::format(line, row.name, row.records.size(), percent(row, Outcome::Won),
                       percent(row, Outcome::LoyaltyRanOut), percent(row, Outcome::Captured),
                       MedianText(row, &GameRecord::ticks), HuntedWinsText(row),
                       MedianText(row, &GameRecord::firstRoute), MedianText(row, &GameRecord::firstSecured),
                       MedianText(row, &GameRecord::longestWait));
  }
}

void WriteStarts(const Trial& trial, std::ostream& out) {
  static constexpr std::string_view line = "| {:<15} | {:>12} |\n";
  out << fmt::format(line, "Start", "Careful wins") << fmt::format(line, ":--", "--:");
  for (const std::string& region : trial.regions) {
    const Row from = trial.CarefulFrom(region);
    out << fmt::format(line, region, fmt::format("{} of {}", from.Count(Outcome::Won), from.records.size()));
  }
}

void WriteEvents(const Trial& trial, std::ostream& out) {
  constexpr std::size_t rarestShown = 5;
  std::vector<std::pair<int, std::string>> sightings;
  sightings.reserve(trial.plainEvents.size());
  for (const std::string& event : trial.plainEvents) {
    sightings.emplace_back(trial.GamesWith(event), event);
  }
  // Pairs compare by count and then by title, so events with equal counts come in alphabetical
  // order. Events seen in no game have count 0 and lead the list.
  std::ranges::sort(sightings);
  // The minimum matters because resize would otherwise fill a shorter list up to five with empty
  // titles.
  sightings.resize(std::min(sightings.size(), rarestShown));
  out << fmt::format(
      "Every event was filtered out {} times in {} long ticks. The rarest of the {} plain events:\n\n",
      trial.Total(&GameRecord::emptyDraws), trial.Total(&GameRecord::longTicks), trial.plainEvents.size());
  for (const auto& [games, event] : sightings) {
    out << fmt::format("- \"{}\", in {} games\n", event, games);
  }
}

void WriteRepeats(const Trial& trial, std::ostream& out) {
  constexpr std::size_t commonestShown = 5;
  const Repeats repeats = trial.CarefulRepeats();
  std::vector<std::pair<float, std::string>> commonest;
  commonest.reserve(repeats.meanShown.size());
  for (const auto& [event, mean] : repeats.meanShown) {
    commonest.emplace_back(mean, event);
  }
  // Highest mean first; equal means come in reverse alphabetical order, as the whole pair is
  // compared. Events that no careful game showed have no entry in meanShown and cannot appear
  // here.
  std::ranges::sort(commonest, std::greater{});
  commonest.resize(std::min(commonest.size(), commonestShown));
  out << fmt::format(
      "In {:.1f} % of the careful games some plain event came three times or more, and {:.2f} plain events "
      "came twice in a game on average. The commonest:\n\n",
      repeats.gamesWithTriplePercent, repeats.meanShownTwice);
  for (const auto& [mean, event] : commonest) {
    out << fmt::format("- \"{}\", {:.2f} times a careful game\n", event, mean);
  }
}

}  // namespace

void WriteReport(const Trial& trial, std::ostream& out) {
  WriteTable(trial, out);
  // The blank line ends the Markdown table, or the next part would be read as more of its rows.
  out << '\n';
  WriteStarts(trial, out);
  out << '\n';
  WriteEvents(trial, out);
  out << '\n';
  WriteRepeats(trial, out);
}

}  // namespace balance
