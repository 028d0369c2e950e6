#include "rig/Pairs.hpp"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

// The value below which `share` of them lie, between neighbours where it falls between two.
double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  const double place = share * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(place));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

}  // namespace

void Pairs::Add(double figure, double baseline) {
  figures.push_back(figure);
  baselines.push_back(baseline);
  ratios.push_back(figure / baseline);
}

double Pairs::MedianFigure() const {
  return Quantile(figures, 0.5);
}

double Pairs::MedianBaseline() const {
  return Quantile(baselines, 0.5);
}

double Pairs::MedianRatio() const {
  return Quantile(ratios, 0.5);
}

double Pairs::Spread() const {
  return (Quantile(ratios, 0.75) - Quantile(ratios, 0.25)) / 2;
}

// The standard error of a median is some 1.25 standard deviations over the root of the count, and for values
// that fall as a bell does the quartiles lie 0.67 standard deviations either side. Two runs differ by the
// root of two times that error, and by 1.96 of those nineteen times in twenty.
bool Pairs::Settled() const {
  constexpr double withinRuns = 0.08;
  const double deviation = Spread() / 0.6745;
  const double error = 1.2533 * deviation / std::sqrt(static_cast<double>(Count()));
  return 1.96 * std::sqrt(2.0) * error <= withinRuns;
}

}  // namespace bench
