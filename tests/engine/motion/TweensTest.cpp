/*
 * Moves one object with tweens and checks its x after given times. The tests step the tree and the
 * tweens together and use linear easing over one second, so a position follows directly from the
 * time passed.
 */
#include <gtest/gtest.h>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/motion/Tweens.hpp"
#include "engine/scene/SceneTree.hpp"

namespace engine {
namespace {

class TweensTest : public testing::Test {
 protected:
  Tween& Move(float x) {
    Tween& tween = tweens.MoveLocalX(object, x, 1);
    tween.ease = ease::Linear;
    return tween;
  }

  float XAfter(float seconds) {
    tree.Step(seconds);
    tweens.Step(seconds);
    return object.LocalPosition().x;
  }

  Services services;
  SceneTree tree{services};
  Object& object = tree.Root().AddChild("object");
  Tweens tweens;
};

TEST_F(TweensTest, ASequencePlaysItsStepsInTurnAndThenCompletes) {
  bool completed = false;
  tweens.NewSequence(object).Append(Move(100)).Append(Move(0)).OnComplete([&] { completed = true; });
  EXPECT_EQ(XAfter(1), 100);
  // The second step starts from the 100 the first one reached, not from the 0 where the object
  // stood when the step was made, so a quarter of it gives 75.
  EXPECT_EQ(XAfter(0.25F), 75);
  EXPECT_FALSE(completed);
  EXPECT_EQ(XAfter(5), 0);
  EXPECT_TRUE(completed);
}

TEST_F(TweensTest, ATweenEndsWhenKilledOrWithItsTarget) {
  Move(100).id = "slide";
  XAfter(0.5F);
  EXPECT_TRUE(tweens.IsPlaying("slide"));
  tweens.Kill(object);
  EXPECT_FALSE(tweens.IsPlaying("slide"));
  EXPECT_EQ(XAfter(1), 50);

  Move(0).onComplete = [] { FAIL(); };
  object.Destroy();
  tree.Settle();
  // Goes past the tween's one second, so its onComplete would fail the test had it outlived the
  // object.
  tweens.Step(2);
}

TEST_F(TweensTest, AnAnimationTurnsRoundHalfway) {
  auto& animation = object.Add<TweenAnimation>(TweenAnimation::Slide(object, {-100, 0}, {}), "Show");
  animation.seconds = animation.backwardsSeconds = 1;
  animation.ease = ease::Linear;
  animation.PlayForwardById("Show");
  EXPECT_EQ(XAfter(0.5F), -50);
  animation.PlayBackwardsById("Show");
  // The way back covers the full 100 in a second, so 0.25 seconds take 25 off -50. A fresh second
  // for the remaining 50 would give -62.5.
  EXPECT_EQ(XAfter(0.25F), -75);
}

}  // namespace
}  // namespace engine
