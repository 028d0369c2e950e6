/*
 * Turns each graphic's bounds into polygons and rectangles for the painter, in coordinates where y
 * grows upwards. The cut shapes take their outline from one corner function, so that fill, rim and
 * shadow share the same edges. The leaning shape and the ruled lines use the same half-lean on
 * either side of the bounds, which lets their right edges meet.
 */
#include "game/ui/theme/Shapes.hpp"

#include <array>
#include <numbers>

namespace game {
namespace {

using core::Rect, core::Vec2;

constexpr float hairline = 2;

// The corners run counterclockwise from the bottom left. The rim pairs them by index and the
// shadow picks edges by index, so the order must stay.
std::array<Vec2, 6> CutCorners(const Rect& rect, float cut) {
  const auto [min, max] = rect;
  return {min, {max.x - cut, min.y}, {max.x, min.y + cut}, max, {min.x + cut, max.y}, {min.x, max.y - cut}};
}

}  // namespace

void PaintCutRect(engine::Painter& painter, const Rect& rect, float cut, Color color) {
  painter.FillPolygon(CutCorners(rect, cut), color);
}

void PaintCutRim(engine::Painter& painter, const Rect& rect, float cut, float width, Color color) {
  const auto outer = CutCorners(rect, cut);
  // Shortening the cut by about 0.586 of the width keeps the band as thick along the cuts as along
  // the sides. A cut of 24 with a width of 4 gives about 21.7. The floor of 0 stops a wide rim
  // from turning the corners inside out.
  const auto inner =
      CutCorners(rect.Inset(width), std::max(cut - width * (2 - std::numbers::sqrt2_v<float>), 0.0F));
  for (std::size_t from = 0; from < outer.size(); ++from) {
    const std::size_t to = (from + 1) % outer.size();
    painter.FillPolygon({outer[from], outer[to], inner[to], inner[from]}, color);
  }
}

void CutShape::Draw(engine::Painter& painter) {
  const Rect& rect = painter.Bounds();
  if (castsShadow) {
    // Only the part that shows is painted, since a panel may cover most of the screen.
    const Vec2 offset{8, -10};
    const auto edge = CutCorners(rect, cut);
    // Edges 0 to 2 are the bottom, the bottom right cut and the right side, which are the ones
    // facing the offset.
    for (std::size_t i = 0; i < 3; ++i) {
      painter.FillPolygon({edge[i] + offset, edge[i + 1] + offset, edge[i + 1], edge[i]}, palette::shadow);
    }
  }
  if (rimWidth > 0) {
    PaintCutRim(painter, rect, cut, rimWidth, color);
  } else {
    PaintCutRect(painter, rect, cut, color);
  }
}

void SlantedShape::Draw(engine::Painter& painter) {
  if (const auto [min, max] = painter.Bounds(); max.x > min.x) {
    painter.FillPolygon({{min.x - leftLean / 2, min.y},
                         {max.x - rightLean / 2, min.y},
                         {max.x + rightLean / 2, max.y},
                         {min.x + leftLean / 2, max.y}},
                        color);
  }
}

void CornerTab::Draw(engine::Painter& painter) {
  constexpr float cut = 18;
  const auto [min, max] = painter.Bounds();
  painter.FillPolygon({min, {max.x, min.y}, {max.x, max.y - cut}, {max.x - cut, max.y}, {min.x, max.y}},
                      color);
}

void Ruling::Draw(engine::Painter& painter) {
  const auto [min, max] = painter.Bounds();
  for (int line = 1; line <= core::FloorToInt((max.y - min.y) / step); ++line) {
    const float y = max.y - static_cast<float>(line) * step;
    // The end lies half a lean left of the bounds at the foot and half a lean right at the top.
    const float end = max.x + rightLean * ((y - min.y) / (max.y - min.y) - 0.5F);
    painter.FillRect({{min.x, y}, {end, y + hairline}}, color);
  }
}

void DoubleRule::Draw(engine::Painter& painter) {
  const Rect& rect = painter.Bounds();
  // The hairline runs along the longer side; a square gets upright lines.
  const Vec2 line =
      rect.Width() > rect.Height() ? Vec2{rect.Width(), hairline} : Vec2{hairline, rect.Height()};
  painter.FillRect({rect.min, rect.min + line}, color);
  painter.FillRect({rect.max - line, rect.max}, color);
}

}  // namespace game
