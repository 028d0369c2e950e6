#pragma once

#include "core/Color.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

using core::Color;

class Graphic;
class Painter;

// How an object appears on screen, after everything above it has had its say.
struct Surface {
  core::Affine toCanvas;
  Rect rect;  // In the object's own plane.
  Rect clip;  // On the canvas.
  float alpha = 1;
  int layer = 0;
  bool interactable = true;
  bool takesTouches = true;
  bool passesGestures = false;
};

// A component that is drawn, or that changes how its object and all below it appear.
class Element : public Component {
 public:
  using Component::Component;

  virtual void Influence(Surface& /*surface*/) const {}
  virtual Graphic* AsGraphic() { return nullptr; }
  Element* AsElement() final { return this; }
};

// Something drawn in its object's rectangle.
class Graphic : public Element {
 public:
  using Element::Element;

  Color color;

  // Touches stop here, and go to the nearest control at or above this object.
  bool blocksTouches = false;

  virtual void Draw(Painter& painter) = 0;

  // Where it takes touches. `point` and `rect` are in the object's own plane.
  virtual bool Covers(Vec2 point, const Rect& rect) { return rect.Contains(point); }
  // Where it paints, for one that takes touches around what it draws as well.
  virtual bool Shows(Vec2 point, const Rect& rect) { return Covers(point, rect); }

  // Whether nothing shows through anywhere in its rectangle.
  virtual bool IsOpaque() const { return false; }

  Graphic* AsGraphic() final { return this; }
};

// Draws nothing, but keeps touches from whatever lies under it.
class TouchArea final : public Graphic {
 public:
  explicit TouchArea(Object& owner) : Graphic(owner) { blocksTouches = true; }

  void Draw(Painter& /*painter*/) override {}
};

// Puts its object on a layer of its own: higher sorting orders are drawn over lower ones.
class Canvas final : public Element {
 public:
  Canvas(Object& owner, int sortingOrder) : Element(owner), sortingOrder(sortingOrder) {}

  int sortingOrder;

  // Fingers on this layer still drag and pinch, and a drag is never a tap.
  bool passesGestures = false;

  void Influence(Surface& surface) const override {
    surface.layer = sortingOrder;
    surface.passesGestures = passesGestures;
  }
};

// Fades or disables its object and all below it as one.
class CanvasGroup final : public Element {
 public:
  using Element::Element;

  float alpha = 1;
  bool interactable = true;
  bool takesTouches = true;

  void Influence(Surface& surface) const override {
    surface.alpha *= alpha;
    surface.interactable &= interactable;
    surface.takesTouches &= takesTouches;
  }
};

// Cuts off whatever reaches outside its object's rectangle, for the eye and for the finger.
class Mask final : public Element {
 public:
  using Element::Element;

  void Influence(Surface& surface) const override {
    surface.clip = surface.clip.Intersection(surface.toCanvas.BoundsOf(surface.rect));
  }
};

}  // namespace engine
