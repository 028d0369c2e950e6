/*
 * Checks how opened canvases hold the game paused and how a return to the map lets go. The shared
 * events open and close the layers, and the paused value shows whether a hold remains.
 */
#include <gtest/gtest.h>

#include "game/ui/CanvasManager.hpp"
#include "game/world/PauseHold.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

TEST(CanvasManager, OneReturnToTheMapReleasesEveryLayerThatWasOpened) {
  tests::TestGame game;
  Shared& shared = game.Shared();
  game.Tap("Play");

  shared.openProdUpgradeCanvas.Raise();
  shared.openManagementUpgradeCanvas.Raise();
  EXPECT_TRUE(shared.paused.Value());

  // Two layers were opened, yet this single event has to release both; a hold left over would keep
  // the game paused.
  shared.openRegionCanvas.Raise(false);
  EXPECT_FALSE(shared.paused.Value());
  EXPECT_TRUE(game.CanTap("Pause"));
}

TEST(CanvasManager, ReturningToTheMapReleasesNobodyElsesHold) {
  tests::TestGame game;
  Shared& shared = game.Shared();
  game.Tap("Play");
  PauseHold other(game.Top().AddChild("Other Dialog").Add<GameComponent>(), shared);
  other.Take();

  shared.openRegionCanvas.Raise(false);
  EXPECT_TRUE(shared.paused.Value());
  EXPECT_FALSE(game.CanTap("Play"));
}

}  // namespace
}  // namespace game
