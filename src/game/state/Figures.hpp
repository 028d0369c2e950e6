#pragma once

#include <string>

#include "core/Culture.hpp"
#include "engine/services/Terms.hpp"

namespace game {

// How every number shown to the player is written: with the separators of the language being played, which
// stands for the player's own. Only the separators change with the language; the sign and the "$" keep their
// places.
class Figures {
 public:
  explicit Figures(const engine::Terms& terms);
  explicit Figures(core::Culture culture) : culture(culture) {}

  // The nearest whole dollar: "12,500$" in English, "12.500$" in Spanish.
  std::string Money(float amount) const { return Whole(amount) + '$'; }

  // The nearest whole number, its thousands grouped.
  std::string Whole(double value) const { return core::GroupedText(value, culture); }

  // Rounded down, as the counters count money: "-1" for a debt of half a dollar.
  std::string FlooredWhole(float value) const;

  // The shortest form, at most seven significant digits: "1.5", "1,5".
  std::string Number(float value) const { return core::FloatText(value, culture); }

  // A share written as a percentage: 0.102 reads "10.2%".
  std::string Percent(float share) const { return Number(share * 100) + '%'; }

  // "x0.85".
  std::string Factor(float factor) const { return 'x' + Number(factor); }

  std::string Fixed(double value, int decimals) const { return core::FixedText(value, decimals, culture); }
  std::string Trimmed(double value, int decimals) const {
    return core::TrimmedText(value, decimals, culture);
  }

  // A price with the dollar before it: "$1,500", "-$1,500".
  std::string Dollars(double value) const { return core::DollarText(value, culture); }

 private:
  core::Culture culture;
};

}  // namespace game
