#pragma once

#include <optional>

#include "engine/services/PictureReader.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"

namespace engine {

// A rectangle of one colour.
class Fill final : public Graphic {
 public:
  Fill(Object& owner, Color fill) : Graphic(owner) { color = fill; }

  void Draw(Painter& painter) override;
};

// A picture tinted by its colour. Without a picture it draws nothing.
class Image final : public Graphic {
 public:
  enum class Fit {
    Stretch,
    Contain,    // As large as fits, in its own proportions.
    Cover,      // Fills the rectangle in its own proportions; what is left over is cut off.
    NineSlice,  // Stretches only what lies inside `border`.
  };

  explicit Image(Object& owner, Picture picture = {}) : Graphic(owner), picture(picture) {}

  Picture picture;
  Fit fit = Fit::Stretch;
  Vec2 focus{0.5F, 0.5F};  // The point of the picture that Cover keeps in place.
  float border = 0;

  // Touches miss the image where the picture's alpha is below this.
  float alphaHitThreshold = 0;

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point, const Rect& rect) override;
  bool IsOpaque() const override;

 private:
  Rect FittedIn(const Rect& rect) const;
  Mesh NineSlices(const Rect& rect) const;

  PictureReader& reader = Service<PictureReader>();
  std::optional<std::pair<Picture, Bitmap>> hitShape;
};

// A window onto a picture that repeats in both directions.
class RawImage final : public Graphic {
 public:
  explicit RawImage(Object& owner, Picture picture = {}) : Graphic(owner), picture(picture) {}

  Picture picture;
  Rect uvRect = Rect::Unit();

  void Draw(Painter& painter) override;
};

}  // namespace engine
