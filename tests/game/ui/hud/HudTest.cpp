/*
 * Drives the HUD through the shared variables and events its widgets listen to, then reads back
 * what reached the screen. The fixture builds a top bar and a bottom bar in a test scene, and its
 * tests set or raise something on Shared before comparing texts, colours, slider values or
 * positions. The tests outside the fixture build a scene of their own around one or two widgets.
 * Texts and values are read straight after the change, so they must follow at once, while slides,
 * fades and pulses are given scene time first.
 */
#include <gtest/gtest.h>

#include "game/content/Upgrade.hpp"
#include "game/scenes/hud/BottomBar.hpp"
#include "game/scenes/hud/Counters.hpp"
#include "game/ui/hud/ChairmanFillSlider.hpp"
#include "game/ui/hud/ChairmanSlider.hpp"
#include "game/ui/hud/DailyMoneyCounter.hpp"
#include "game/ui/hud/MoneyCounter.hpp"
#include "game/ui/hud/SetObjectAsChild.hpp"
#include "game/ui/hud/StarBar.hpp"
#include "game/ui/hud/TokenCounter.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

class HudTest : public testing::Test {
 protected:
  // Looks for the text on the counter's own object, so the two must sit side by side. The word
  // template is needed because the type of the expression before it depends on Counter.
  template <class Counter>
  engine::Text& LabelOf() {
    return *scene.Find<Counter>().Owner().template Get<engine::Text>();
  }

  // Waits a second for the slide to end, then compares bottom edges, y growing upwards: the label
  // is out of the way once it no longer hangs below the top bar.
  bool DailyGainIsOut() {
    scene.Wait(1);
    return LabelOf<DailyMoneyCounter>().Owner().WorldRect().min.y >=
           scene.Top().Find("Top Bar")->WorldRect().min.y;
  }

  // Draws at 1 s, 1.4 s and 2.5 s after the call. The two gaps differ, so a pulse that happens to
  // repeat after one of them is caught by the other: one of 0.4 s looks alike across the first gap
  // but not across 1.1 s. A call uses up 2.5 s of scene time.
  bool ScreenIsStill() {
    engine::DrawList before;
    engine::DrawList after;
    scene.Wait(1);
    scene.Runtime().Draw(before);
    scene.Wait(0.4F);
    scene.Runtime().Draw(after);
    scene.Wait(1.1F);
    engine::DrawList later;
    scene.Runtime().Draw(later);
    return before == after && before == later;
  }

  tests::TestScene scene{[](Ui root) {
    const TopBar topBar = BuildTopBar(root);
    topBar.time.Control(root.Add<TimeManager>(topBar.time.panel));
    BuildBottomBar(root, topBar);
  }};
  // Has to stay below scene, since members are initialised in the order they are declared.
  Shared& shared = scene.Shared();
};

// Rounding goes towards minus infinity, so half a dollar of debt reads -1 and not 0. At exactly
// zero the balance already has the debt colour while the gain keeps the normal one. The last row
// is too large for a 32-bit integer, yet a float holds it exactly.
TEST_F(HudTest, MoneyIsRoundedDownAndRedWhenItRunsOut) {
  const struct {
    float amount;
    std::string balance;
    Color balanceColor;
    std::string gain;
    Color gainColor;
  } rows[] = {
      {1234.9F, "1,234$", palette::cream, "+1,234 $/day", palette::cream},
      {0, "0$", palette::debt, "+0 $/day", palette::cream},
      {-0.5F, "-1$", palette::debt, "-1 $/day", palette::debt},
      {5e9F, "5,000,000,000$", palette::cream, "+5,000,000,000 $/day", palette::cream},
  };
  for (const auto& row : rows) {
    shared.currentMoney.Set(row.amount);
    shared.moneyGainedLastTick.Set(row.amount);
    EXPECT_EQ(LabelOf<MoneyCounter>().Value(), row.balance);
    EXPECT_EQ(LabelOf<MoneyCounter>().color, row.balanceColor) << row.balance;
    EXPECT_EQ(LabelOf<DailyMoneyCounter>().Value(), row.gain);
    EXPECT_EQ(LabelOf<DailyMoneyCounter>().color, row.gainColor) << row.gain;
  }
}

TEST_F(HudTest, TheDailyGainMakesWayForAnEventAndShowsItsPredictions) {
  const engine::Text& label = LabelOf<DailyMoneyCounter>();
  shared.eventOpen.Set(true);
  EXPECT_TRUE(DailyGainIsOut());

  // Rounded down like the balance: -999.2 becomes -1,000.
  shared.moneyPrediction.Raise(-999.2F);
  // A change of language while a prediction is up must not write the daily gain over it. The new
  // language shows once the event has closed and the gain is back.
  scene.Runtime().terms.SetLanguage("Spanish");
  EXPECT_FALSE(DailyGainIsOut());
  EXPECT_EQ(label.Value(), "-1,000$");
  EXPECT_EQ(label.color, palette::loss);

  // A prediction of zero has nothing to tell, so the label leaves again although the event is
  // still open.
  shared.moneyPrediction.Raise(0);
  EXPECT_TRUE(DailyGainIsOut());

  shared.eventOpen.Set(false);
  EXPECT_FALSE(DailyGainIsOut());
  EXPECT_EQ(label.Value(), "+0 $/día");
}

TEST_F(HudTest, AGaugeShowsAPredictionAsABandThatPulsesOnlyWhileItCanBeSeen) {
  const auto sliders = scene.Top().GetAllBelow<engine::Slider>();
  // The back slider holds the higher of the present and predicted values and the front one the
  // lower, both kept within 0 and 1. So 0.8 with +0.3 gives a band from 0.8 to 1, and 0.2 with
  // -0.3 one from 0 to 0.2. A full gauge with +0.1 has no band, and nothing may pulse.
  const struct {
    float loyalty, change, back, front;
  } rows[] = {{0.8F, 0.3F, 1, 0.8F}, {0.2F, -0.3F, 0.2F, 0}, {0.2F, 0, 0.2F, 0.2F}, {1, 0.1F, 1, 1}};
  // Shows that nothing else on the screen moves, so that movement found in the loop can be put
  // down to the band.
  EXPECT_TRUE(ScreenIsStill());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    shared.loyalty.Set(row.loyalty);
    shared.loyaltyPrediction.Raise(row.change);
    EXPECT_EQ(sliders[0]->Value(), row.back);
    EXPECT_EQ(sliders[1]->Value(), row.front);
    EXPECT_EQ(ScreenIsStill(), row.back == row.front);
  }
}

TEST_F(HudTest, TokensAndTheirPredictionsStopAtNinetyNine) {
  const auto counters = scene.Top().GetAllBelow<TokenCounter>();
  // Picked by place in the tree: the first counter shows the mobster tokens and the fourth their
  // prediction. Reordering the counters in the top bar breaks these indices.
  const engine::Text& count = *counters[0]->Owner().Get<engine::Text>();
  const engine::Text& predictor = *counters[3]->Owner().Get<engine::Text>();
  const struct {
    float tokens, change;
    std::string count, predicted;
  } rows[] = {{2.9F, -3, "2", "-3"}, {97, 5, "97", "2"}, {120.7F, 5, "99", "0"}, {120.7F, -3, "99", "-3"}};
  for (const auto& row : rows) {
    shared.affinityMobster.Set(row.tokens);
    shared.affinityMobsterPrediction.Raise(row.change);
    EXPECT_EQ(count.Value(), row.count);
    EXPECT_EQ(predictor.Value(), row.predicted);
  }
  scene.Wait(1);
  EXPECT_TRUE(scene.Sees("-3"));
  shared.eventPanelClosed.Raise();
  scene.Wait(1);
  EXPECT_FALSE(scene.Sees("-3"));
}

TEST_F(HudTest, TheLaboratoryCounterIsRightFromTheFirstFrame) {
  // Checked before anything is set, so the label has to be filled when it is built and not just
  // when a variable changes.
  EXPECT_TRUE(scene.Sees("0 / 1"));
  shared.labCount.Set(3);
  shared.maxLabs.Set(5);
  EXPECT_TRUE(scene.Sees("3 / 5"));
}

TEST_F(HudTest, UpgradesStayLockedUntilTheLastHoldIsGivenBack) {
  shared.disableTimeControls.Raise();
  shared.disableTimeControls.Raise();
  // Disabling counts up: two holds need two releases, so the button stays locked after the first
  // one.
  shared.enableTimeControls.Raise();
  EXPECT_FALSE(scene.CanTap("Upgrades"));
  shared.enableTimeControls.Raise();
  EXPECT_TRUE(scene.CanTap("Upgrades"));
}

TEST(ExpenditureEffectTest, FlashesAPriceInDollarsOnlyWhenItWasPaidInThem) {
  tests::TestScene scene(BuildExpenditureEffect);
  Upgrade upgrade;
  upgrade.cost = 1500;
  scene.Shared().upgradePurchased.Raise(upgrade);
  EXPECT_EQ(scene.VisibleTexts(), std::vector<std::string>{"-1,500$"});
  scene.Wait(2);
  EXPECT_TRUE(scene.VisibleTexts().empty());

  // A price paid in tokens has no dollar sign and shows the coin of its kind instead.
  upgrade.costType = Upgrade::CostType::AFFINITY_SCHEMER;
  scene.Shared().upgradePurchased.Raise(upgrade);
  EXPECT_EQ(scene.VisibleTexts(), std::vector<std::string>{"-1,500"});
  EXPECT_EQ(scene.Find<engine::Image>().picture, scene.Root().LoadIcon("coin_schemer"));
}

TEST(ExpenditureEffectTest, GoesAtOnceWhenAnotherUpgradeIsChosen) {
  tests::TestScene scene(BuildExpenditureEffect);
  Upgrade bought;
  bought.cost = 1500;
  Upgrade next;
  scene.Shared().upgradePurchased.Raise(bought);
  scene.Shared().selectedUpgrade.Set(&next);
  // One frame and not the two seconds allowed above, so that the flash cannot simply have run its
  // course.
  scene.Frame();
  EXPECT_TRUE(scene.VisibleTexts().empty());
}

TEST(HudWidgetsTest, AStarBarShowsWholeStarsOnly) {
  tests::TestScene scene;
  const Ui row = scene.Root().Group("Stars");
  for (int star = 0; star < 5; ++star) {
    row.Group("Star");
  }
  const StarBar& bar = row.Add<StarBar>();
  // Part stars are dropped, and values outside the row are cut to it: -1 lights none and 9 lights
  // the five there are.
  for (const auto& [value, shown] : {std::pair{2.7F, 2}, {-1.0F, 0}, {9.0F, 5}}) {
    bar.SetValue(value);
    EXPECT_EQ(std::ranges::count_if(row->Children(), &Object::IsActive), shown);
  }
}

TEST(HudWidgetsTest, AFillFollowsItsEventAndAnAdoptedObjectStaysInPlace) {
  // The events are declared before the scene and so outlive the widgets that were given them.
  FloatEvent valueChanged;
  ObjectEvent objectAdded;
  tests::TestScene scene([&](Ui root) {
    root.Add<ChairmanFillSlider>(valueChanged, root.Group("Fill", place::TopLeft(10, 10, 0, 24)), 200.0F);
    root.Group("Holder", place::BottomRight(50, 50, 100, 100)).Add<SetObjectAsChild>(objectAdded);
  });
  Object& fill = *scene.Top().Find("Fill");
  // A quarter of the full width of 200 is 50; the height of 24 is left alone.
  valueChanged.Raise(0.25F);
  EXPECT_EQ(fill.Size(), Vec2(50, 24));

  // Taken before the move, because the holder sits in the opposite corner: keeping the local
  // position instead of the world one would make the object jump.
  const Vec2 position = fill.WorldPosition();
  objectAdded.Raise(fill);
  EXPECT_EQ(fill.Parent()->name, "Holder");
  EXPECT_EQ(fill.WorldPosition(), position);
}

}  // namespace
}  // namespace game
