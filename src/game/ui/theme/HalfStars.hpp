#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// A row of five filled stars from the left of `placement`, each as tall as it is. The row's children are the
// ten halves, in order, each with an image.
Ui AddHalfStars(Ui parent, std::string name, const Placement& placement, Color color = palette::cream);

// Fills as many halves of such a row as stand for so many units of product, and leaves the rest in outline.
void FillHalfStars(Ui row, float units);

// How many half stars stand for so many units of product.
inline int HalfStarsFor(float units) {
  return core::FloorToInt(2 * units);
}

}  // namespace game
