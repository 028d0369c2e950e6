/*
 * Draws amounts of product as five stars split into halves. A row is built once with every half
 * filled, and FillHalfStars then swaps the pictures of its children.
 */
#include "game/ui/theme/HalfStars.hpp"

namespace game {

HalfStarPictures::HalfStarPictures(Ui ui)
    : leftStarUnfilled(ui.LoadIcon("star_left_unfilled")),
      leftStarFilled(ui.LoadIcon("star_left_filled")),
      rightStarUnfilled(ui.LoadIcon("star_right_unfilled")),
      rightStarFilled(ui.LoadIcon("star_right_filled")) {}

engine::Picture HalfStarPictures::At(int index, bool filled) const {
  // Left halves have the even places, right halves the odd.
  if (index % 2 == 0) {
    return filled ? leftStarFilled : leftStarUnfilled;
  }
  return filled ? rightStarFilled : rightStarUnfilled;
}

Ui AddHalfStars(Ui parent, std::string name, const Placement& placement, Color color) {
  constexpr int starCount = 5;
  constexpr float gap = 2;
  constexpr float trackAlpha = 0.14F;
  // Faint whole stars lie behind, so that a lone half is seen to be half of something.
  const Ui track = parent.Group("Star Track", placement);
  const Ui row = parent.Group(std::move(name), placement);
  // Stars are as wide as the row is high: at 48 they start at 0, 50, 100, 150 and 200, and end at
  // 248.
  const float size = row->Size().y;
  for (int star = 0; star < starCount; ++star) {
    const float left = static_cast<float>(star) * (size + gap);
    track.Icon("star", place::LeftEdge(left, size), color.WithAlpha(trackAlpha));
    row.Icon("star_left_filled", place::LeftEdge(left, size / 2), color);
    row.Icon("star_right_filled", place::LeftEdge(left + size / 2, size / 2), color);
  }
  return row;
}

void FillHalfStars(Ui row, float units) {
  const HalfStarPictures pictures(row);
  for (int index = 0; const auto& half : row->Children()) {
    half->Get<engine::Image>()->picture = pictures.At(index, index < HalfStarsFor(units));
    ++index;
  }
}

}  // namespace game
