/*
 * Changes a text by its values instead of its bytes, finding them by simple searches and not by
 * parsing. The helpers edit the string in place at random spots; a call makes up to a dozen
 * numbers extreme and then applies one change from a weighted list.
 */
#include "soak/fuzz/Absurdities.hpp"

#include <algorithm>

namespace soak {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr const char* extremes[] = {
    "0",    "-1",   "1",     "2",    "13",   "0.999", "9999",       "-9999",       "1e-38",     "1e9",
    "-1e9", "9e11", "-9e11", "1e19", "3e38", "-3e38", "2147483647", "-2147483648", "2147483646"};

std::size_t AnyPlace(const std::string& text, core::Random& random) {
  return random.Int(0, static_cast<int>(text.size()));
}

void MakeNumberExtreme(std::string& text, core::Random& random) {
  constexpr std::string_view partsOfNumber = "0123456789+-.eE";
  // Widens from one digit to the whole run of number characters: in "x": -12.5 a hit on the 2
  // selects -12.5. If the run begins the text, npos + 1 wraps to 0; if it ends the text, replace
  // cuts the too large length.
  const std::size_t digit = text.find_first_of(digits, AnyPlace(text, random));
  if (digit != std::string::npos) {
    const std::size_t start = text.find_last_not_of(partsOfNumber, digit) + 1;
    text.replace(start, text.find_first_not_of(partsOfNumber, digit) - start, random.Pick(extremes));
  }
}

// Where the next quoted value of a JSON member starts, and its length; at the end of the text if none does.
std::pair<std::size_t, std::size_t> AnyQuotedValue(const std::string& text, core::Random& random) {
  // In {"a": "bc"} a search from the start finds the colon at 4 and the quote at 6, so the value
  // starts at 7 with a length of 2. A missing colon makes the outer search fail too.
  const std::size_t quote = text.find('"', text.find(':', AnyPlace(text, random)));
  const std::size_t start = quote != std::string::npos ? quote + 1 : text.size();
  return {start, std::min(text.find('"', start), text.size()) - start};
}

void LengthenText(std::string& text, core::Random& random) {
  constexpr std::size_t longText = 20'000;
  const auto [start, length] = AnyQuotedValue(text, random);
  // The added character keeps the string from being empty, or the doubling would never end. A
  // value of 3 letters becomes 4 and reaches 32,768 after 13 doublings.
  std::string repeated = text.substr(start, length) + (random.Int(0, 2) == 0 ? " " : "W");
  while (repeated.size() < longText) {
    repeated += repeated;
  }
  text.insert(start, repeated);
}

void BorrowText(std::string& text, core::Random& random) {
  // The two picks are independent and may be the same value, which changes nothing.
  const auto [from, fromLength] = AnyQuotedValue(text, random);
  const auto [to, toLength] = AnyQuotedValue(text, random);
  text.replace(to, toLength, text.substr(from, fromLength));
}

void FlipFlag(std::string& text, core::Random& random) {
  constexpr std::pair<std::string_view, std::string_view> flips[] = {
      {"true", "false"}, {"false", "true"}, {"True", "False"}, {"False", "True"}};
  const auto [from, to] = random.Pick(flips);
  if (const std::size_t place = text.find(from, AnyPlace(text, random)); place != std::string::npos) {
    text.replace(place, from.size(), to);
  }
}

}  // namespace

std::string WithAbsurdValues(std::string text, core::Random& random) {
  constexpr int mostNumbers = 12;
  for (int numbers = random.Int(0, mostNumbers); numbers > 0; --numbers) {
    MakeNumberExtreme(text, random);
  }
  // Repeated entries are weights: lengthening has one chance in seven, the others two each. It
  // happens at most once a call, after the other numbers are done.
  constexpr void (*changes[])(std::string&, core::Random&) = {
      MakeNumberExtreme, MakeNumberExtreme, FlipFlag, FlipFlag, BorrowText, BorrowText, LengthenText};
  random.Pick(changes)(text, random);
  return text;
}

}  // namespace soak
