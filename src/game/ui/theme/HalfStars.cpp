#include "game/ui/theme/HalfStars.hpp"

namespace game {

Ui AddHalfStars(Ui parent, std::string name, const Placement& placement, Color color) {
  constexpr int starCount = 5;
  constexpr float gap = 2;
  const Ui row = parent.Group(std::move(name), placement);
  const float size = row->Size().y;
  for (int star = 0; star < starCount; ++star) {
    const float left = static_cast<float>(star) * (size + gap);
    row.Icon("star_left_filled", place::LeftEdge(left, size / 2), color);
    row.Icon("star_right_filled", place::LeftEdge(left + size / 2, size / 2), color);
  }
  return row;
}

void FillHalfStars(Ui row, float units) {
  for (int index = 0; const auto& half : row->Children()) {
    const std::string side = index % 2 == 0 ? "star_left" : "star_right";
    half->Get<engine::Image>()->picture =
        row.LoadIcon(side + (index < HalfStarsFor(units) ? "_filled" : "_unfilled"));
    ++index;
  }
}

}  // namespace game
