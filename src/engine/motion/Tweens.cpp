/*
 * Steps a list of tweens by their elapsed time. A sequence only writes delays into tweens of that
 * list and stretches a span tween, which applies nothing, over them all, so its completion is the
 * sequence's.
 */
#include "engine/motion/Tweens.hpp"

#include <algorithm>
#include <optional>

namespace engine {

Sequence& Sequence::Append(Tween& tween) {
  // After a tween of 1 second joined by one of 2, the next one appended starts at 2.
  stepStart = span.seconds;
  return Join(tween);
}

Sequence& Sequence::Join(Tween& tween) {
  // Added to the tween's own delay, which thus becomes a pause within the step. Set delay and
  // length before this call, as the span is measured here.
  tween.delay += stepStart;
  span.seconds = std::max(span.seconds, tween.delay + tween.seconds);
  return *this;
}

Tween& Tweens::Run(Object& target, float seconds, std::function<void(float)> apply) {
  return tweens.emplace_back(Tween{&target, seconds, std::move(apply)});
}

Tween& Tweens::To(Object& target, float& value, float goal, float seconds) {
  // The start is read on the first step, since earlier tweens of a sequence may move it.
  return Run(target, seconds, [&value, goal, start = std::optional<float>()](float share) mutable {
    start = start.value_or(value);
    value = share == 1 ? goal : core::Lerp(*start, goal, share);
  });
}

Tween& Tweens::MoveLocalX(Object& target, float x, float seconds) {
  float& position = target.placement.position.x;
  // `x` is a local position but the placement is what moves, so the difference is carried over:
  // placed at 10 and standing at 110, a goal of 150 becomes 50.
  return To(target, position, position + x - target.LocalPosition().x, seconds);
}

void Tweens::Kill(const Object& target) {
  for (Tween& tween : tweens) {
    if (tween.target == &target) {
      // Only marked here and removed by Step, so an `apply` may kill tweens while Step walks the
      // list.
      tween.target = nullptr;
    }
  }
}

bool Tweens::IsPlaying(std::string_view id) const {
  return std::ranges::any_of(tweens, [id](const Tween& tween) { return tween.target && tween.id == id; });
}

void Tweens::Step(float seconds) {
  std::list<Tween> completed;
  for (auto next = tweens.begin(); next != tweens.end();) {
    // Moves on first, because splicing takes this tween into the other list.
    const auto tween = next++;
    tween->elapsed += seconds;
    const bool done = tween->elapsed >= tween->delay + tween->seconds;
    if (tween->target && tween->apply && tween->elapsed >= tween->delay) {
      // A tween of no length is done as soon as it is due, so it never divides by zero.
      tween->apply(done ? 1 : tween->ease((tween->elapsed - tween->delay) / tween->seconds));
    }
    if (done || !tween->target) {
      completed.splice(completed.end(), tweens, tween);
    }
  }
  for (const Tween& tween : completed) {
    if (tween.target && tween.onComplete) {
      tween.onComplete();
    }
  }
}

}  // namespace engine
