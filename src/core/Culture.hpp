#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Date.hpp"

namespace core {

// How a place writes numbers and dates. No system locale is needed or consulted.
struct Culture {
  char decimalSeparator = '.';
  char groupSeparator = ',';
  char dateSeparator = '/';
  bool dayFirst = false;

  static constexpr Culture Invariant() { return {}; }
  static constexpr Culture EnglishUS() { return {}; }
  static constexpr Culture SpanishES() { return {',', '.', '/', true}; }

  // From a name such as "de_DE.UTF-8" or "es-MX".
  static Culture Named(std::string_view locale);

  // The one that the user's locale settings name.
  static Culture FromEnvironment();

  // The device's culture: the invariant one until the app sets it.
  static Culture Current();
  static void SetCurrent(Culture culture);

  bool operator==(const Culture&) const = default;
};

// At most seven significant digits, with an exponent from ten million up and below a ten-thousandth.
std::string FloatText(float value, Culture culture = Culture::Current());

// The nearest whole number, its thousands grouped: "12,500".
std::string GroupedText(double value, Culture culture);

// Exactly `decimals` decimals: "62.50". Halves round away from zero, here and above.
std::string FixedText(double value, int decimals, Culture culture);

// At most `decimals` decimals: "62.5", "100".
std::string TrimmedText(double value, int decimals, Culture culture);

// Whole dollars, the sign before the dollar: "-$1,500" as the United States writes them.
std::string DollarText(double value, Culture culture = Culture::EnglishUS());

// "31/12/1999", with the culture's separator.
std::string DayMonthYearText(Date date, Culture culture = Culture::Current());

// Midnight of `date`, day and month in the culture's order.
std::string DateTimeText(Date date, Culture culture = Culture::Current());

// These allow surrounding blanks and a sign, and no digit grouping. A float must be finite.
std::optional<float> ParseFloat(std::string_view text, Culture culture = Culture::Invariant());
std::optional<int> ParseInt(std::string_view text);

// "True" or "False"; read in any letter case.
std::string BoolText(bool value);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace core
