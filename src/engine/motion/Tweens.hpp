#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/motion/Ease.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

// One change over scaled time. It ends with its target.
struct Tween {
  Ref<Object> target;
  float seconds = 0;
  std::function<void(float share)> apply;
  std::function<void()> onComplete;
  Ease ease = ease::OutQuad;
  float delay = 0;
  std::string id;
  float elapsed = 0;
};

// Tweens that play together or one after another, and complete as one. Fill it in the frame that made it.
class Sequence {
 public:
  explicit Sequence(Tween& span) : span(span) {}

  // Plays `tween` after everything so far.
  Sequence& Append(Tween& tween);

  // Plays `tween` beside the one appended last.
  Sequence& Join(Tween& tween);

  void OnComplete(std::function<void()> action) { span.onComplete = std::move(action); }

 private:
  Tween& span;
  float stepStart = 0;
};

// Plays the tweens. A returned tween may be adjusted until the end of the frame.
class Tweens {
 public:
  Tween& Run(Object& target, float seconds, std::function<void(float share)> apply);

  // Takes `value`, which belongs to `target` or to one of its components, from where it stands to `goal`.
  Tween& To(Object& target, float& value, float goal, float seconds);
  Tween& MoveLocalX(Object& target, float x, float seconds);

  Sequence NewSequence(Object& owner) { return Sequence(Run(owner, 0, nullptr)); }

  // Stops them where they are, without completing.
  void Kill(const Object& target);
  bool IsPlaying(std::string_view id) const;

  void Step(float seconds);

 private:
  std::list<Tween> tweens;
};

}  // namespace engine
