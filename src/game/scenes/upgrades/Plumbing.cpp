/*
 * Draws the pipes, sockets and tiles from which the upgrade tabs are put together. Pieces are
 * stacked in the order they are added, dark backing first.
 */
#include "game/scenes/upgrades/Plumbing.hpp"

#include <cmath>

namespace game {
namespace {

void BuildOwnedTick(Ui marks) {
  const Ui badge = marks.Group("Tick", place::TopRight(-12, -10, 40, 40));
  badge.Icon("disc", place::Fill(), palette::ink);
  badge.Icon("check", place::Fill(8), palette::gain);
}

}  // namespace

// With from.x == to.x the stroke is as wide as asked and as tall as the distance, so (0, 0) to (0,
// 200) gives 22 by 200 in ink. A slanted pair would fill the whole box between its points.
void BuildPipe(Ui parent, core::Vec2 from, core::Vec2 to, Color color) {
  const core::Vec2 middle = (from + to) / 2.0F;
  const auto stroke = [&](float width) {
    return place::Center(middle.x, middle.y, from.x == to.x ? width : std::abs(to.x - from.x),
                         from.y == to.y ? width : std::abs(to.y - from.y));
  };
  parent.Line(stroke(22), palette::ink);
  parent.Line(stroke(10), color);
}

void BuildSocket(Ui parent, core::Vec2 centre) {
  parent.Icon("disc", place::Square(48, centre), palette::ink);
  parent.Icon("ring", place::Square(32, centre), palette::line);
}

TileUi BuildUpgradeTile(Ui parent, core::Vec2 centre, float size) {
  const Ui self = parent.Group("Upgrade", place::Square(size, centre));
  auto& button = self.Add<engine::Button>();
  // A sixth is left free on each side: a tile of 120 has an icon of 80.
  auto& icon = self.Icon("", place::Fill(size / 6));
  const Ui ownedMarks = self.Group("Owned");
  BuildOwnedTick(ownedMarks);
  ownedMarks.EntersFrom({});
  return {self, button, self.Add<UpgradeTile>(button, icon, *ownedMarks), ownedMarks};
}

}  // namespace game
