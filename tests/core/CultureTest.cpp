/*
 * Checks how numbers and dates are written for different cultures, and which texts parse back into
 * numbers. Expected texts are spelled out, so a change in rounding, separators or sign handling
 * shows up as a failed comparison.
 */
#include <gtest/gtest.h>

#include "core/Culture.hpp"

namespace core {
namespace {

TEST(Culture, NumbersReadAsAPersonWouldWriteThem) {
  const Culture invariant = Culture::Invariant();
  const Culture spanish = Culture::SpanishES();
  // In float, 0.6F * 100 is slightly more than 60, and seven significant digits hide the excess;
  // they also turn 12345678 into 1.234568E+07. A value that rounds to zero loses its minus sign.
  // FixedText keeps the final zero that TrimmedText drops.
  const std::pair<std::string, std::string> cases[] = {
      {FloatText(0.6F * 100, invariant), "60"},
      {FloatText(1.5F, spanish), "1,5"},
      {FloatText(-0.0F, invariant), "0"},
      {FloatText(9999999, invariant), "9999999"},
      {FloatText(12345678, invariant), "1.234568E+07"},
      {FloatText(0.0001F, invariant), "0.0001"},
      {FloatText(0.00005F, invariant), "5E-05"},
      {GroupedText(-1234567.5, invariant), "-1,234,568"},
      {GroupedText(-250, invariant), "-250"},
      {GroupedText(-0.2, invariant), "0"},
      {GroupedText(4500, spanish), "4.500"},
      {FixedText(50, 1, spanish), "50,0"},
      {TrimmedText(100, 1, invariant), "100"},
      {TrimmedText(45.55001, 1, invariant), "45.6"},
      {DollarText(-1500), "-$1,500"},
      {DollarText(12500, spanish), "$12.500"},
  };
  for (const auto& [written, expected] : cases) {
    EXPECT_EQ(written, expected);
  }
}

TEST(Culture, DatesAndDecimalsFollowTheDevice) {
  // Day 14 cannot pass for a month, so a swapped order would show.
  const Date date = std::chrono::year{1980} / 3 / 14;
  EXPECT_EQ(DayMonthYearText(date, Culture::Named("de_DE.UTF-8")), "14.03.1980");
  EXPECT_EQ(DateTimeText(date, Culture::Named("en_US")), "03/14/1980 00:00:00");
  EXPECT_EQ(DateTimeText(date, Culture::Named("en-GB")), "14/03/1980 00:00:00");
  EXPECT_EQ(FloatText(0.5F, Culture::Named("ca_ES")), "0,5");
  // The same language as SpanishES but with a decimal point: the region decides.
  EXPECT_EQ(FloatText(0.5F, Culture::Named("es_MX")), "0.5");
}

TEST(Culture, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(ParseFloat(" +1.5E+02 "), 150);
  EXPECT_EQ(ParseFloat("1,5", Culture::SpanishES()), 1.5F);
  // The comma fails here because no culture is passed, and 1e99 because it exceeds the range of a
  // float.
  for (const char* text : {"", "1,5", "1.5x", "NaN", "inf", "1e99", "+-1"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

}  // namespace
}  // namespace core
