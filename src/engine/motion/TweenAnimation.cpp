/*
 * Moves a progress between 0 and 1 towards its goal and hands it, eased, to the motion. Playing
 * either way only sets the goal, so a turn halfway goes on from where it is.
 */
#include "engine/motion/TweenAnimation.hpp"

namespace engine {

TweenAnimation::Motion TweenAnimation::Slide(Object& object, Vec2 from, Vec2 to) {
  // The place is read here, once, so the object must be placed before this is called.
  return [&object, home = object.placement.position, from, to](float share) {
    object.placement.position = home + core::Lerp(from, to, share);
  };
}

TweenAnimation::Motion TweenAnimation::Scale(Object& object, float from, float to) {
  return [&object, from, to](float share) { object.scale = Vec2(core::Lerp(from, to, share)); };
}

TweenAnimation::TweenAnimation(Object& owner, Motion motion, std::string_view id)
    : Component(owner), motion(std::move(motion)), id(id) {
  this->motion(0);
}

void TweenAnimation::Restart() {
  progress = 0;
  motion(0);
  PlayForward();
}

void TweenAnimation::Update() {
  if (IsPlaying()) {
    // A frame of 0.07 seconds covers a quarter of a motion of 0.28.
    progress =
        core::MoveTowards(progress, goal, Time().Delta() / (goal > progress ? seconds : backwardsSeconds));
    // The goal itself is passed at the end, so the motion lands exactly whatever the ease returns.
    motion(progress == goal ? goal : ease(progress));
  }
}

void TweenAnimation::AimAll(std::string_view wanted, float end) const {
  for (TweenAnimation* animation : Owner().GetAllBelow<TweenAnimation>()) {
    if (animation->id == wanted) {
      animation->goal = end;
    }
  }
}

}  // namespace engine
