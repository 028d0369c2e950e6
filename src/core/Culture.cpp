/*
 * Formats and parses numbers, dates and truth values by the separators and day order of a Culture.
 * Text is first made or read in the invariant form, with a point for decimals, and the culture's
 * separator is swapped in or out around that. GroupedText, TrimmedText and DollarText build on
 * FixedText, so they share its rounding. One process-wide culture serves as the default argument
 * of several of these functions.
 */
#include "core/Culture.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/Strings.hpp"

namespace core {
namespace {

Culture currentCulture;

bool IsListed(std::string_view list, std::string_view name) {
  const auto names = Split(list, ' ');
  return std::ranges::find(names, name) != names.end();
}

std::string WithDecimalSeparator(std::string text, Culture culture) {
  std::ranges::replace(text, '.', culture.decimalSeparator);
  return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
  // therefore refused instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" gives nothing, and so does a number too large for
  // its type.
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

// The encoding and modifier are cut off first: "de-DE.UTF-8" becomes "de_DE" with the language
// "de". The tests run from the most specific: en_US and es_US take the American form before their
// language is looked at, while en_GB falls through to the last line, with point decimals and the
// day first.
Culture Culture::Named(std::string_view locale) {
  const std::string name = ReplaceAll(std::string(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
  const std::string language = name.substr(0, name.find('_'));
  if (IsListed("en en_US es_US C POSIX", name) || name.empty()) {
    return EnglishUS();
  }
  if (IsListed("de cs da fi nb pl ro ru sk tr uk", language)) {
    return {',', '.', '.', true};
  }
  const bool decimalComma = IsListed("es ca el eu fr gl hu id it nl pt sv vi", language) &&
                            !IsListed("es_MX es_DO es_GT es_HN es_NI es_PA es_PE es_PR es_SV", name);
  return decimalComma ? SpanishES() : Culture{.dayFirst = true};
}

Culture Culture::FromEnvironment() {
  // The first setting that is neither unset nor empty wins.
  for (const char* setting : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    if (const char* locale = std::getenv(setting); locale != nullptr && *locale != '\0') {
      return Named(locale);
    }
  }
  return Invariant();
}

Culture Culture::Current() {
  return currentCulture;
}

void Culture::SetCurrent(Culture culture) {
  currentCulture = culture;
}

std::string FloatText(float value, Culture culture) {
  // Comparing with 0 also catches negative zero, which would print as "-0".
  return WithDecimalSeparator(fmt::format("{:.7G}", value == 0 ? 0 : value), culture);
}

std::string GroupedText(double value, Culture culture) {
  std::string text = FixedText(value, 0, culture);
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Works from the right, so an insertion never shifts the positions still to come: "1234567"
  // becomes "1234,567" and then "1,234,567". Counting from the first digit keeps "-123" from
  // becoming "-,123".
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
    text.insert(end - 3, 1, culture.groupSeparator);
  }
  return text;
}

std::string FixedText(double value, int decimals, Culture culture) {
  const double scale = std::pow(10.0, decimals);
  // Rounding here rather than in fmt makes 2.5 with no decimals "3"; fmt would round that half to
  // the even "2". A value such as -0.4 rounds to negative zero, which the next line turns into
  // plain 0.
  const double rounded = std::round(value * scale) / scale;
  return WithDecimalSeparator(fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals), culture);
}

std::string TrimmedText(double value, int decimals, Culture culture) {
  std::string text = FixedText(value, decimals, culture);
  // Without decimals the trailing zeros belong to the number, and "100" would shrink to "1".
  if (decimals > 0) {
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (text.ends_with(culture.decimalSeparator)) {
    text.pop_back();
  }
  return text;
}

std::string DollarText(double value, Culture culture) {
  std::string text = GroupedText(value, culture);
  return text.insert(text.starts_with('-') ? 1 : 0, 1, '$');
}

std::string DayMonthYearText(Date date, Culture culture) {
  return fmt::format("{1:02}{0}{2:02}{0}{3:04}", culture.dateSeparator, unsigned{date.day()},
                     unsigned{date.month()}, int{date.year()});
}

std::string DateTimeText(Date date, Culture culture) {
  std::string text = DayMonthYearText(date, culture);
  if (!culture.dayFirst) {
    // Swaps characters 0 and 1 with 3 and 4, so "31/12/1999" becomes "12/31/1999". This relies on
    // DayMonthYearText padding day and month to two digits.
    std::swap_ranges(text.begin(), text.begin() + 2, text.begin() + 3);
  }
  return text + " 00:00:00";
}

std::optional<float> ParseFloat(std::string_view text, Culture culture) {
  std::string invariant(text);
  std::ranges::replace(invariant, culture.decimalSeparator, '.');
  const std::optional<float> number = ParseNumber<float>(invariant);
  // from_chars also accepts words such as "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

std::optional<bool> ParseBool(std::string_view text) {
  for (const bool value : {true, false}) {
    if (EqualsIgnoringCase(Trim(text), BoolText(value))) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace core
