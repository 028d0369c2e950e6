#pragma once

#include "engine/motion/Tweens.hpp"
#include "engine/scene/SceneTree.hpp"

namespace game {

// Three objects that take turns in their parent's centre, while the other two wait `reach` to either side.
class Carousel {
 public:
  // The side from which the next object comes to the centre.
  enum class Side { Left, Right };

  Carousel(engine::Object& left, engine::Object& center, engine::Object& right, float reach)
      : left(&left), center(&center), right(&right), reach(reach) {}

  const engine::Object& At(Side side) const { return side == Side::Left ? *left : *right; }

  // Two of the objects slide along one place, and the third jumps round to the other end.
  void Turn(Side side, float seconds);
  void TurnAtOnce(Side side);

  // Changes which object belongs where, and moves none.
  void SwapRefs(Side side);

 private:
  void JumpTo(engine::Object& object, float x);
  void SlideTo(engine::Object& object, float x, float seconds);

  engine::Object* left;
  engine::Object* center;
  engine::Object* right;
  float reach;
  engine::Tweens& tweens = center->Tree().services.Get<engine::Tweens>();
};

}  // namespace game
