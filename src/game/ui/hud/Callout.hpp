#pragma once

#include "game/ui/theme/Shapes.hpp"

namespace game {

// An ink box that points at what lies below it, rimmed in whatever colour its text has.
class Callout final : public engine::Graphic {
 public:
  static constexpr float pointerHeight = 18;

  Callout(engine::Object& owner, const engine::Graphic& text) : Graphic(owner), text(text) {}

  void Draw(engine::Painter& painter) override {
    constexpr float cut = 12;
    constexpr float rim = 3;
    constexpr float pointerHalfWidth = 13;
    const core::Rect& bounds = painter.Bounds();
    const core::Rect box{{bounds.min.x, bounds.min.y + pointerHeight}, bounds.max};
    const core::Vec2 tip = bounds.At({0.5F, 0});
    PaintCutRect(painter, box, cut, palette::ink);
    PaintCutRim(painter, box, cut, rim, text.color);
    painter.FillPolygon({tip, {tip.x + pointerHalfWidth, box.min.y}, {tip.x - pointerHalfWidth, box.min.y}},
                        text.color);
  }

 private:
  const engine::Graphic& text;
};

}  // namespace game
