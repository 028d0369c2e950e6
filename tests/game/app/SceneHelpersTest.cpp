/*
 * Reloads a scene whose builder adds a Singleton and checks that, a frame later, the tree holds
 * the very object that was made first and no second one.
 */
#include <gtest/gtest.h>

#include "game/app/SceneHelpers.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

TEST(SingletonTest, TheFirstOutlivesItsSceneAndLaterCopiesRemoveThemselves) {
  tests::TestScene scene([](Ui root) { root->AddChild("Keeper").Add<Singleton>(); });
  engine::SceneTree& tree = scene.Runtime().tree;
  const engine::Ref<Singleton> first = Singleton::Instance();
  ASSERT_TRUE(first);

  tree.LoadScene(tree.ActiveScene());
  scene.Frame();
  EXPECT_EQ(tree.Top().GetAllBelow<Singleton>(), std::vector{first.Get()});
}

}  // namespace
}  // namespace game
