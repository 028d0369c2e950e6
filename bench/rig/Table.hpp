#pragma once

#include <string>
#include <string_view>

#include "rig/Pairs.hpp"

namespace bench {

// A figure and the baseline from the same run that it is judged against.
struct Comparison {
  double figure = 0;
  double baseline = 0;
  std::string_view unit;
};

// Prints each figure as it comes, as a row of a Markdown table, and remembers whether any missed its target.
class Table {
 public:
  Table();

  void AtMostTimes(double times, std::string_view measure, const Comparison& found);

  // By the median of the pairs' ratios, with their spread beside it.
  void AtMostTimes(double times, std::string_view measure, const Pairs& pairs, std::string_view unit);
  void AtLeastTimesFaster(double times, std::string_view measure, const Comparison& found);
  void AtMostAbove(double margin, std::string_view measure, const Comparison& found);
  void AtMost(double limit, std::string_view measure, double figure, std::string_view unit);

  bool AllHold() const { return allHold; }

 private:
  struct Verdict {
    std::string result;
    std::string target;
    bool holds = false;
  };

  void Add(std::string_view measure, const Comparison& found, const Verdict& verdict);

  bool allHold = true;
};

}  // namespace bench
