/*
 * Checks how pointing and pressing turn into choices: the picker finds a region from the colour
 * painted under the pointer, the preview line ends where the pointer is, and the region panel
 * answers its buttons with one feedback or another. The scene is a painted picture with a collider
 * and a camera, and the tests add the component they need to it.
 */
#include <gmock/gmock.h>

#include "game/scenes/WorldBuilder.hpp"
#include "game/ui/picking/RegionPanel.hpp"
#include "game/ui/picking/RegionPicker.hpp"
#include "game/ui/picking/RoutePreview.hpp"
#include "game/world/Prices.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

// A map 400 wide, painted red on the left and brass on the right.
class PickingTest : public testing::Test, public tests::TestScene {
 protected:
  // Two pixels are stretched over 400 units, so their centres lie at -100 and 100 and the colours
  // blend between them. The file has to be written before the picture is made from it.
  PickingTest() {
    engine::Bitmap painted(2, 1);
    painted.pixels = {palette::red.ToBytes(), palette::brass.ToBytes()};
    platform::PngFiles::Write(painted, file);
    Root().Illustration(engine::Picture(file), place::Center(0, 0, 400, 200)).Owner().Add<engine::Collider>();
    Root().Add<engine::Camera>();
  }

  const core::Path file = DataFolder() / "painted.png";
};

TEST_F(PickingTest, TheRegionUnderThePointerIsKnownByItsColour) {
  // Set up before the regions subscribe, so that it catches the error about a colour claimed
  // twice. The first claim on red holds: pointing at the red side still finds the first region.
  const tests::LogRecorder log;
  const World world = BuildWorld(Root());
  const auto& picker = Root().Add<RegionPicker>();
  RegionPicker::Subscribe(*world.regions[0], palette::red);
  RegionPicker::Subscribe(*world.regions[1], palette::brass);
  RegionPicker::Subscribe(*world.regions[2], palette::red);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith("Regions: Great North, East Coast")));

  // The border is a blend that belongs to nobody; off the map, the last region stays.
  for (const auto& [x, region] : {std::pair<float, Region*>{-150, world.regions[0]},
                                  {0, nullptr},
                                  {150, world.regions[1]},
                                  {-900, world.regions[1]}}) {
    TapAt({x, 0});
    EXPECT_EQ(picker.HoveredRegion(), region) << x;
  }
}

TEST_F(PickingTest, ThePreviewLineFollowsThePointerUnlessSnappedOrHidden) {
  auto& line = Root().Add<engine::LineRenderer>();
  auto& preview = Root().Add<RoutePreview>();
  // The second point is the line's moving end. The map reaches only to x = 200, so pointing at 900
  // leaves the end at 100, and once the line is hidden the end stays at -50.
  const auto endAfterPointingAt = [&](float x) {
    TapAt({x, 0});
    return line.points[1].x;
  };
  Frame();
  EXPECT_FALSE(line.IsActive());

  preview.Show({5, 5});
  EXPECT_EQ(endAfterPointingAt(100), 100);
  EXPECT_EQ(endAfterPointingAt(900), 100);
  preview.Snap({30, 0});
  EXPECT_EQ(endAfterPointingAt(-50), 30);
  preview.Unsnap();
  EXPECT_EQ(endAfterPointingAt(-50), -50);
  preview.Hide();
  EXPECT_EQ(endAfterPointingAt(70), -50);
}

TEST_F(PickingTest, ThePanelAnswersEachButtonByWhetherThePriceOfItsActionIsBelowTheMoney) {
  std::vector<std::string> played;
  const auto player = [&](const std::string& name) -> engine::FeedbackPlayer& {
    // The name is captured by value because the feedback is played long after this call has
    // returned.
    return Root().Add<engine::FeedbackPlayer>(
        name, std::vector<engine::FeedbackPlayer::Feedback>{{[&played, name] { played.push_back(name); }}});
  };
  auto& panel = Root().Add<RegionPanel>(
      RegionPanel::Feedbacks{player("lab"), player("no lab"), player("upgrade"), player("no upgrade"),
                             player("on"), player("off"), player("no route")});
  Region& home = *BuildWorld(Root()).regions[0];

  // Without a region there is nothing to upgrade and nowhere to start a route, however rich the player.
  Shared().currentMoney.Set(1e9F);
  panel.UpgradeLabButtonPressed();
  panel.AddRouteButtonPressed();

  // Bought while the player is still rich; the price read below is therefore that of the next
  // laboratory.
  BuyLaboratory(Shared(), home);
  Shared().selectedRegion.Set(&home);
  // Money equal to the price is not enough, so the laboratory is refused, while the upgrade and
  // the route, both asserted to be cheaper, are granted.
  Shared().currentMoney.Set(LabPrice(Shared()));
  ASSERT_LT(*LabUpgradeInvoice(home).total, LabPrice(Shared()));
  ASSERT_LT(LeastRoutePrice(Shared(), home), LabPrice(Shared()));
  panel.AddLabButtonPressed();
  panel.UpgradeLabButtonPressed();
  panel.AddRouteButtonPressed();
  Shared().currentMoney.Set(0);
  // The first press switches route building off, which needs no money; only the second asks to
  // start a route and is refused.
  panel.AddRouteButtonPressed();
  panel.AddRouteButtonPressed();
  EXPECT_THAT(played,
              testing::ElementsAre("no upgrade", "no route", "no lab", "upgrade", "on", "off", "no route"));
}

}  // namespace
}  // namespace game
