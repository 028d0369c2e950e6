/*
 * Reads the language's code once, at construction; flooring comes before Whole, which would round
 * 2.7 up to 3.
 */
#include "game/state/Figures.hpp"

#include <cmath>

namespace game {

Figures::Figures(const engine::Terms& terms) : culture(core::Culture::Named(terms.CurrentLanguage().code)) {}

std::string Figures::FlooredWhole(float value) const {
  return Whole(std::floor(value));
}

}  // namespace game
