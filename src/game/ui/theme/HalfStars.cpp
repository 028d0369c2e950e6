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

}  // namespace game
