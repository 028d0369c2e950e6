/*
 * Checks the widgets that show a selected region, by building them into a live world scene,
 * changing values and reading back sizes, colours, pictures and tappable names. The fixture holds
 * one scene, its shared state and two regions of that world, and Build adds the widgets under test
 * and runs a frame before a test looks at them. Widgets redraw on a selection, a region's tick or
 * a raised event, so the tests set their values first and trigger the redraw afterwards.
 */
#include <gtest/gtest.h>

#include "game/scenes/WorldBuilder.hpp"
#include "game/scenes/region_panel/RegionGauges.hpp"
#include "game/state/Personality.hpp"
#include "game/ui/region_panel/RegionIndicators.hpp"
#include "game/ui/region_panel/RegionSliderFillUI.hpp"
#include "game/ui/region_panel/StarText.hpp"
#include "game/ui/region_panel/legacy/OldRegionPanel.hpp"
#include "game/ui/theme/BarUi.hpp"
#include "game/ui/theme/Shapes.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

class RegionWidgetsTest : public testing::Test {
 protected:
  RegionWidgetsTest() { shared.selectedPersonality.Set(static_cast<int>(Personality::SCHEMER)); }

  // Builds widgets as a scene would: all of them stand before any is created.
  Object& Build(const std::function<void(Ui)>& build) {
    Object& built = scene.Root()->Instantiate([&build](Object& parent) -> Object& {
      const Ui group = Ui(parent).Group("Widgets");
      build(group);
      return group;
    });
    scene.Frame();
    return built;
  }

  // The counter x moves on by 200 per button, which keeps the 96 wide buttons apart: Remove at
  // 200, Upgrade at 400, then Build at 600 and Route at 800, since a braced list is evaluated from
  // left to right. Remove and Upgrade are made first because they are needed again once the
  // actions object exists, to bind their taps to it.
  static void BuildOldPanel(Ui panel) {
    const Ui content = panel.Group("Content");
    float x = 0;
    const auto button = [&](const char* name) {
      return content.Button(name, place::Left(x += 200, 0, 96, 96));
    };
    const ButtonUi remove = button("Remove");
    const ButtonUi upgrade = button("Upgrade");
    auto& actions = content.Add<OldRegionActionsUI>(
        OldRegionActionsUI::View{button("Build"), remove, button("Route"), upgrade});
    remove.OnTap(actions, &OldRegionActionsUI::OnRemoveLabButtonPressed);
    upgrade.OnTap(actions, &OldRegionActionsUI::OnUpgradeLabButtonPressed);
    panel.Add<OldRegionPanelUI>();
  }

  // Sorting makes the result independent of the order in which the scene lists its controls, so
  // tests can compare it with an alphabetical list.
  std::vector<std::string> ControlsFor(Region& selected) {
    selected.SelectRegion();
    std::vector<std::string> names = scene.TappableNames();
    std::ranges::sort(names);
    return names;
  }

  // Members are initialised in this order, and it matters: the scene has to build the world before
  // the references below can be bound to objects inside it.
  tests::TestScene scene{[](Ui root) { BuildWorld(root); }};
  Shared& shared = scene.Shared();
  Region& region = *GameManager::FindRegionByName("Andes");
  Region& neighbour = *GameManager::FindRegionByName("Amazonia");
};

TEST_F(RegionWidgetsTest, APredictionShowsAsAStripBetweenTwoFills) {
  const Object& bar = Build(
      [](Ui ui) { BuildRegionBar(ui, RegionGauge::Police, place::Center(0, 0, 100, 24), Predicts::Yes); });
  const auto fills = bar.GetAllBelow<RegionSliderFillUI>();
  const Object& predicted = fills[0]->Owner();
  const Object& value = fills[1]->Owner();
  region.minPoliceSeverity = 0.2F;
  region.policeSeverity = 0.5F;
  region.SelectRegion();

  // The bar is 100 wide and the severity 0.5, so sizes read as percentages. A rise of 0.2 leaves
  // the value at 50 and puts the prediction at 70, while a fall of 0.2 shrinks the value fill to
  // 30 and leaves the other at 50, so the strip is what shows between them. Changes of 0.9 stop at
  // the full bar, 100, or at the region's minimum of 0.2, which is 20. No change counts as a loss
  // in colour, with a strip of no width.
  const struct {
    float change, value, predicted;
    Color strip;
  } cases[] = {
      {0.2F, 50, 70, palette::gain},  {0.9F, 50, 100, palette::gain}, {-0.2F, 30, 50, palette::loss},
      {-0.9F, 20, 50, palette::loss}, {0, 50, 50, palette::loss},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.change);
    shared.policeSeverityPrediction.Raise(row.change);
    EXPECT_NEAR(value.Size().x, row.value, 0.01F);
    EXPECT_NEAR(predicted.Size().x, row.predicted, 0.01F);
    EXPECT_EQ(predicted.Get<SlantedShape>()->color, row.strip);
  }

  // Straight after the event the strip had its plain palette colour; its opacity moves with time
  // and stands at 0.7 after a second and a half.
  scene.Wait(1.5F);
  EXPECT_NEAR(predicted.Get<SlantedShape>()->color.a, 0.7F, 0.01F);
}

TEST_F(RegionWidgetsTest, ABarTakesTheColourOfAChairmanWhoseSurplusWorksOnIt) {
  Object& bars = Build([](Ui ui) {
    BuildRegionBar(ui, RegionGauge::Control, place::Center(0, 0, 100, 24), Predicts::No);
    BuildRegionBar(ui, RegionGauge::Cartel, place::Center(0, 0, 100, 24), Predicts::No);
  });
  const auto colorOf = [&bars](const char* bar) {
    return bars.Find(bar)->Find("Fill")->Get<SlantedShape>()->color;
  };
  region.SelectRegion();
  // One unit above the demand is enough of a surplus to colour the bar. The schemer chosen in the
  // fixture works on the cartel, so the control bar must stay red.
  region.supplyPerTick = region.localDemand + 1;
  region.Tick();
  EXPECT_EQ(colorOf("Cartel Bar"), palette::schemer);
  EXPECT_EQ(colorOf("Control Bar"), palette::red);

  // No supply is set again before this tick, so the colour must not outlast the tick that had the
  // surplus.
  region.Tick();
  EXPECT_EQ(colorOf("Cartel Bar"), palette::cartel);
}

TEST_F(RegionWidgetsTest, AChangeOfDemandPulsesTheHalfStarsItTouches) {
  const Object& stars = *Build([](Ui ui) {
                           BuildSupplyStars(ui, place::Center(0, 0, 200, 40), Predicts::Yes);
                         }).Find("Supply Stars");
  // One character is half a star. Supply 1 fills two halves, and a demand of 1.5 raised by 0.5
  // needs four, so the row reads "**oo" and half 3 pulses. With a change of -1 the demand drops to
  // 0.5: one half is filled, the second is surplus, and halves 1 and 2 pulse because they would
  // go. In the last case 4.5 plus 2 exceeds the five stars there are, so of the added halves only
  // number 9 exists.
  const struct {
    float supply, demand, change;
    std::string_view shown, pulsing;
  } cases[] = {
      {1, 1.5F, 0.5F, "**oo", "3"}, {1, 1.5F, 0, "**o", ""},    {2, 1.5F, 0.5F, "****", "3"},
      {2, 1.5F, 0, "***+", ""},     {1, 1.5F, -1, "*+o", "12"}, {0, 4.5F, 2, "oooooooooo", "9"},
  };
  region.SelectRegion();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.shown);
    region.supplyPerTick = row.supply;
    region.localDemand = row.demand;
    shared.demandPrediction.Raise(row.change);
    scene.Wait(0.5F);

    std::string pulsing;
    // The index runs over hidden halves too, so it names a position in the row and not a place in
    // the shown text.
    for (int index = 0; const engine::Image* half : stars.GetAllBelow<engine::Image>()) {
      pulsing += half->color.a < 1 ? std::to_string(index) : "";
      ++index;
    }
    EXPECT_EQ(tests::StarText(stars), row.shown);
    EXPECT_EQ(pulsing, row.pulsing);
  }
}

// A paused game keeps the trend of its last day however often the panel is drawn again.
TEST_F(RegionWidgetsTest, ATrendArrowComparesARegionOnlyWithItself) {
  const Object& widgets = Build([](Ui ui) {
    auto& arrow = ui.Icon("", {}).Owner().Add<RegionIconUI>(RegionIconUI::LinkedData::CONTROL);
    arrow.increasingTex = ui.LoadIcon("triangle_up");
    arrow.decreasingTex = ui.LoadIcon("triangle_down");
  });
  const auto arrowAt = [&image = *widgets.GetAllBelow<engine::Image>().front()](Region& shown,
                                                                                float control) {
    shown.control = control;
    shown.SelectRegion();
    return image.IsEnabled() ? image.picture.Name() : "";
  };
  EXPECT_EQ(arrowAt(region, 0.5F), "");
  EXPECT_EQ(arrowAt(region, 0.6F), "triangle_up");
  shared.paused.Set(true);
  EXPECT_EQ(arrowAt(region, 0.6F), "triangle_up");
  shared.paused.Set(false);
  EXPECT_EQ(arrowAt(region, 0.6F), "");
  EXPECT_EQ(arrowAt(region, 0.4F), "triangle_down");
  // 0.9 is above the 0.4 shown last, but that was another region's value, so no arrow may appear.
  EXPECT_EQ(arrowAt(neighbour, 0.9F), "");
}

TEST_F(RegionWidgetsTest, ASliderFollowsItsValueAndIgnoresARedrawWithoutARegion) {
  Build([](Ui ui) {
    const BarUi bar(ui, "Bar", place::Center(0, 0, 100, 24));
    bar.AddSlider(palette::cartel).Owner().Add<RegionSliderUI>(RegionSliderUI::LinkedData::CARTEL_SEVERITY);
  });
  region.cartelSeverity = 0.6F;
  region.SelectRegion();
  // The redraw raised next finds no region selected; the slider must then keep 0.6 instead of
  // reading through the null pointer.
  shared.selectedRegion.Set(nullptr);
  shared.updateRegionUI.Raise();
  EXPECT_EQ(scene.Find<engine::Slider>().Value(), 0.6F);
}

TEST_F(RegionWidgetsTest, TheOldPanelBuildsAnywhereAtFirstAndThenOnlyWhereTheProductArrives) {
  using Names = std::vector<std::string>;
  Build(BuildOldPanel);
  // Room for a second laboratory means that a missing Build button for the neighbour can only come
  // from its lack of presence. The production limit of 1 is reached by a single upgrade, which is
  // why Upgrade disappears after one tap.
  shared.maxLabs.Set(2);
  shared.maxLabProduction.Set(1);
  EXPECT_EQ(ControlsFor(region), Names{"Build"});

  BuyLaboratory(shared, region);
  EXPECT_EQ(ControlsFor(neighbour), Names{});
  neighbour.presence = true;
  EXPECT_EQ(ControlsFor(neighbour), Names{"Build"});
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
  EXPECT_EQ(ControlsFor(region), (Names{"Remove", "Route", "Upgrade"}));

  scene.Tap("Upgrade");
  EXPECT_EQ(ControlsFor(region), (Names{"Remove", "Route"}));
  scene.Tap("Remove");
  EXPECT_EQ(ControlsFor(region), Names{"Build"});

  shared.selectedRegion.Set(nullptr);
  EXPECT_EQ(scene.TappableNames(), Names{});
}

}  // namespace
}  // namespace game
