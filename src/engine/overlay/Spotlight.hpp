#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/overlay/OverlayManager.hpp"
#include "engine/overlay/ShapedLight.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/Element.hpp"
#include "engine/ui/TouchRouter.hpp"

namespace engine {

// Dims the screen in its colour, but for what the current stage names, and lets a touch through only to the
// controls of that stage. Its object fills the screen.
class Spotlight final : public Graphic {
 public:
  Spotlight(Object& owner, OverlayManager& manager) : Graphic(owner), manager(manager) {
    blocksTouches = true;
  }

  Color rimColor;
  Color targetRimColor;

  // The control that the stage wants tapped, or null.
  Object* Target() const;
  // The object at the end of a path of a stage, if it is on screen.
  Object* FindShown(std::string_view path) const;
  // On the canvas, as things stand now; the first is the one that the stage is about.
  std::vector<Rect> Holes() const;
  // On the canvas: the words on the panels of what is lit, such as a title above a lit button, which go
  // with it and should stay in view.
  std::vector<Rect> WordsBeside(std::span<const Rect> holes) const;

  // What is lit: shapes as they are drawn, and the holes of all else.
  struct Lights {
    std::vector<LitShape> shapes;
    std::vector<Rect> plain;

    bool Reach(Vec2 point) const { return IsLit(point, shapes, plain); }
  };

  // On the canvas, as things stand now.
  Lights LightsNow() const;

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point, const Rect& rect) override;

 private:
  void OnCreate() override;
  std::vector<const Object*> LitObjects() const;
  const std::vector<Rect>& DarkPartsBeside(std::span<const Rect> holes, const Lights& lights);
  void OnTapAccepted(Control& control);
  void WarnOfUnshown(const Stage& stage) const;
  const Control* ControlBeneath(Vec2 point);
  bool IsAmong(const Control* control, std::span<const std::string> paths) const;
  Rect HoleFor(const Object& object) const;

  // The dark within the holes around shapes, as last found.
  struct Darkness {
    std::vector<Rect> holes;
    std::vector<core::Affine> placesOfShapes;
    std::vector<Rect> plain;
    std::vector<Rect> parts;
  };

  OverlayManager& manager;
  Input& input = Service<Input>();
  Darkness darkness;
};

}  // namespace engine
