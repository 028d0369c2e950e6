#pragma once

#include "game/ui/theme/Ui.hpp"

namespace game {

// The four pictures that a row of half stars is made of.
class HalfStarPictures {
 public:
  explicit HalfStarPictures(Ui ui);

  // For a place in the row, counted from 0.
  engine::Picture At(int index, bool filled) const;

 private:
  engine::Picture leftStarUnfilled;
  engine::Picture leftStarFilled;
  engine::Picture rightStarUnfilled;
  engine::Picture rightStarFilled;
};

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
