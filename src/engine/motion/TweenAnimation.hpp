#pragma once

#include <functional>
#include <string>

#include "engine/motion/Ease.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

// A motion set up with its scene, which can be played either way and turned round halfway. It rests at its
// start until it is played, and runs on scaled time while its object is shown.
class TweenAnimation final : public Component {
 public:
  using Motion = std::function<void(float share)>;

  // Moves an object's pivot from one offset to another, measured from where it is placed.
  static Motion Slide(Object& object, Vec2 from, Vec2 to);
  static Motion Scale(Object& object, float from, float to);

  TweenAnimation(Object& owner, Motion motion, std::string_view id = "");

  float seconds = 0.28F;
  float backwardsSeconds = 0.2F;
  Ease ease = ease::OutCubic;

  void PlayForward() { goal = 1; }
  void PlayBackwards() { goal = 0; }
  void Restart();
  bool IsPlaying() const { return progress != goal; }

  // Every animation of that id at or below this one's object.
  void PlayForwardById(std::string_view wanted) const { AimAll(wanted, 1); }
  void PlayBackwardsById(std::string_view wanted) const { AimAll(wanted, 0); }

 private:
  void Update() override;
  void AimAll(std::string_view wanted, float end) const;

  Motion motion;
  std::string id;
  float progress = 0;
  float goal = 0;
};

}  // namespace engine
