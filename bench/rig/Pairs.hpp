#pragma once

#include <cstddef>
#include <vector>

namespace bench {

// Figures taken each right beside its own baseline, so that whatever else the machine is doing at the moment
// weighs on both alike. They are judged by the median of the pairs' ratios, which a few disturbed pairs
// cannot move far.
class Pairs {
 public:
  void Add(double figure, double baseline);

  std::size_t Count() const { return ratios.size(); }

  double MedianFigure() const;
  double MedianBaseline() const;
  double MedianRatio() const;

  // Half the distance between the quartiles of the ratios: half the pairs lie within this of the median.
  double Spread() const;

  // Whether the median is known closely enough that another run would give one within 0.08 of it, nineteen
  // times in twenty.
  bool Settled() const;

 private:
  std::vector<double> figures;
  std::vector<double> baselines;
  std::vector<double> ratios;
};

}  // namespace bench
