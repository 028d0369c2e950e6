/*
 * Passes three objects through the centre by first changing their roles, then moving each to its
 * role's place.
 */
#include "game/ui/theme/Carousel.hpp"

#include <utility>

namespace game {

void Carousel::Turn(Side side, float seconds) {
  SwapRefs(side);
  side == Side::Left ? JumpTo(*left, -reach) : SlideTo(*left, -reach, seconds);
  SlideTo(*center, 0, seconds);
  side == Side::Right ? JumpTo(*right, reach) : SlideTo(*right, reach, seconds);
}

void Carousel::TurnAtOnce(Side side) {
  SwapRefs(side);
  JumpTo(*left, -reach);
  JumpTo(*center, 0);
  JumpTo(*right, reach);
}

// From left A, centre B, right C, a left turn gives C, A, B: A comes in, and C must jump round.
void Carousel::SwapRefs(Side side) {
  std::swap(center, side == Side::Left ? left : right);
  std::swap(left, right);
}

void Carousel::JumpTo(engine::Object& object, float x) {
  // A slide still running would pull the object away again.
  tweens.Kill(object);
  object.SetLocalPosition({x, object.LocalPosition().y});
}

void Carousel::SlideTo(engine::Object& object, float x, float seconds) {
  tweens.Kill(object);
  tweens.MoveLocalX(object, x, seconds);
}

}  // namespace game
