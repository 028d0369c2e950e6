/*
 * Turns figures into verdicts and prints each as a row. The public methods differ in how they
 * compare, by ratio, by difference or against a plain limit; all of them hand a formatted verdict
 * to Add, which prints it and folds it into the overall result.
 */
#include "rig/Table.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace bench {
namespace {

void PrintRow(const auto&... cells) {
  fmt::print("| {:<52} | {:>13} | {:>13} | {:>14} | {:<15} | {:<6} |\n", cells...);
  // Shows each finished row while a long measure still runs, even when the output goes to a file
  // or pipe.
  std::fflush(stdout);
}

std::string Amount(double value, std::string_view unit) {
  // Whole numbers and those from 100 up go without decimals: 3 stays 3, 123.4 becomes 123, and 2.5
  // becomes 2.50.
  const int decimals = value == std::round(value) || std::abs(value) >= 100 ? 0 : 2;
  return fmt::format("{:.{}f} {}", value, decimals, unit);
}

}  // namespace

Table::Table() {
  PrintRow("Measure", "Figure", "Baseline", "Result", "Target", "");
  PrintRow("---", "---:", "---:", "---:", "---", "---");
}

void Table::AtMostTimes(double times, std::string_view measure, const Comparison& found) {
  const double ratio = found.figure / found.baseline;
  Add(measure, found, {Amount(ratio, "x"), fmt::format("at most {} x", times), ratio <= times});
}

void Table::AtMostTimes(double times, std::string_view measure, const Pairs& pairs, std::string_view unit) {
  // Not the ratio of the two medians shown in the row. Pairs of 2/1, 9/3 and 4/4 give a median
  // ratio of 2, while their medians, 4 and 3, would give 1.33.
  const double ratio = pairs.MedianRatio();
  Add(measure, {pairs.MedianFigure(), pairs.MedianBaseline(), unit},
      {fmt::format("{} ± {:.2f}", Amount(ratio, "x"), pairs.Spread()), fmt::format("at most {} x", times),
       ratio <= times});
}

void Table::AtLeastTimesFaster(double times, std::string_view measure, const Comparison& found) {
  const double ratio = found.baseline / found.figure;
  Add(measure, found, {Amount(ratio, "x"), fmt::format("at least {} x", times), ratio >= times});
}

void Table::AtMostAbove(double margin, std::string_view measure, const Comparison& found) {
  const double excess = found.figure - found.baseline;
  Add(measure, found,
      {Amount(excess, found.unit), "at most " + Amount(margin, found.unit), excess <= margin});
}

void Table::AtMost(double limit, std::string_view measure, double figure, std::string_view unit) {
  // The baseline of 0 makes Add leave that cell blank.
  Add(measure, {figure, 0, unit}, {"", fmt::format("at most {}", limit), figure <= limit});
}

void Table::Add(std::string_view measure, const Comparison& found, const Verdict& verdict) {
  allHold &= verdict.holds;
  PrintRow(measure, Amount(found.figure, found.unit),
           found.baseline > 0 ? Amount(found.baseline, found.unit) : "", verdict.result, verdict.target,
           verdict.holds ? "holds" : "MISSED");
}

}  // namespace bench
