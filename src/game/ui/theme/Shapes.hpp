#pragma once

#include "engine/ui/Painter.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// The house shape: a rectangle with its top left and bottom right corners cut off.
void PaintCutRect(engine::Painter& painter, const core::Rect& rect, float cut, Color color);

// The band of `width` just inside that shape.
void PaintCutRim(engine::Painter& painter, const core::Rect& rect, float cut, float width, Color color);

class CutShape final : public engine::Graphic {
 public:
  CutShape(engine::Object& owner, Color fill, float cut) : Graphic(owner), cut(cut) { color = fill; }

  float cut;
  float rimWidth = 0;  // Above 0, only a rim is drawn.
  bool castsShadow = false;

  void Draw(engine::Painter& painter) override;
};

// A rectangle whose sides lean to the right: each is `lean` further over at its top than at its foot.
class SlantedShape final : public engine::Graphic {
 public:
  SlantedShape(engine::Object& owner, Color fill, float leftLean, float rightLean)
      : Graphic(owner), leftLean(leftLean), rightLean(rightLean) {
    color = fill;
  }

  void Draw(engine::Painter& painter) override;

 private:
  float leftLean;
  float rightLean;
};

// A tab that stands in the screen's bottom left corner, with its top right corner cut off.
class CornerTab final : public engine::Graphic {
 public:
  CornerTab(engine::Object& owner, Color fill) : Graphic(owner) { color = fill; }

  void Draw(engine::Painter& painter) override;
};

// Level lines at even steps down from the top, as on a page of an account book.
class Ruling final : public engine::Graphic {
 public:
  Ruling(engine::Object& owner, float step) : Graphic(owner), step(step) {
    color = palette::rule.WithAlpha(0.55F);
  }

  // How far the lines' right ends lean, as the right edge of a `SlantedShape` with the same lean.
  float rightLean = 0;

  void Draw(engine::Painter& painter) override;

 private:
  float step;
};

// Two thin lines along the long sides of the rectangle: a page's margin, or the rule above a total.
class DoubleRule final : public engine::Graphic {
 public:
  DoubleRule(engine::Object& owner, Color ink) : Graphic(owner) { color = ink; }

  void Draw(engine::Painter& painter) override;
};

}  // namespace game
