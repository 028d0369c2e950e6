#pragma once

#include <string>

#include "core/Culture.hpp"

// How the figures on a bill are written.
namespace game::figure {

// "12.500$", in every language.
inline std::string Money(float amount) {
  return core::GroupedText(amount, core::Culture::SpanishES()) + '$';
}

inline std::string Percent(float share) {
  return core::FloatText(share * 100) + '%';
}

inline std::string Factor(float factor) {
  return 'x' + core::FloatText(factor);
}

}  // namespace game::figure
