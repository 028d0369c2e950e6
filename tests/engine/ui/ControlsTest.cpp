/*
 * Drives the controls as a player would, with fingers and keys sent to a running test scene, and
 * checks what they count, show or hold. Points are measured from the middle of the screen with y
 * upwards, and {} is the middle itself. Hit testing, layers, masks and scrolling all take part, so
 * a tap reaches a button only if nothing in front takes it. The last tests look at text layout and
 * drawn vertices instead of input.
 */
#include <gmock/gmock.h>

#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextInput.hpp"
#include "support/TestScene.hpp"

namespace engine {
namespace {

using game::Ui;
using Phase = Touch::Phase;

class ControlsTest : public testing::Test, public tests::TestScene {
 protected:
  game::ButtonUi CountingButton(Ui parent, const Placement& placement = place::Center(0, 0, 200, 200)) {
    return parent.Button("Count", placement).OnTap([this] { ++taps; });
  }

  void Finger(Phase phase, Vec2 point, int finger = 0) { Runtime().input.Handle({phase, finger, point}); }

  int taps = 0;
};

TEST_F(ControlsTest, AButtonIsNotTappedThroughAnythingNorWhileDisabled) {
  const game::ButtonUi button = CountingButton(Root().OnLayer("Low", game::Layer::Hud));
  const Ui scrim = Root().OnLayer("High", game::Layer::Confirm).Scrim("Scrim");
  TapAt({});
  scrim->SetActive(false);
  button.button.SetInteractable(false);
  TapAt({});
  button.button.SetInteractable(true);

  // The finger goes down on the free button, but the scrim covers it before the finger lifts, so
  // this is no tap either.
  Finger(Phase::Down, {});
  scrim->SetActive(true);
  Finger(Phase::Up, {});
  EXPECT_EQ(taps, 0);

  scrim->SetActive(false);
  TapAt({});
  EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, TwoFingersNeverTapTwoButtonsAtOnce) {
  CountingButton(Root());
  CountingButton(Root(), place::Center(300, 0, 200, 200));
  // Both fingers are down before either is lifted, and only one of the two buttons may count.
  for (const Phase phase : {Phase::Down, Phase::Up}) {
    Finger(phase, {}, 0);
    Finger(phase, {300, 0}, 1);
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, OnlyFingersOffTheUiMakeGesturesAndADragThereIsNoTap) {
  const Ui map = Root().OnLayer("Map", game::Layer::Map);
  map->Get<Canvas>()->passesGestures = true;
  CountingButton(map, place::Fill());
  Root().Plate("Bar", place::TopEdge(0, 100), {});

  // The first finger starts on the bar and gives no gesture, though it moves onto the map. The
  // second starts on the map, whose canvas passes gestures on, and moves the screen by 50. Lifted
  // over the button, it still counts as a drag and not as a tap.
  for (const auto& [start, moved] : {std::pair{Vec2{0, 500}, Vec2{}}, {Vec2{}, Vec2{50, 0}}}) {
    Finger(Phase::Down, start);
    Finger(Phase::Move, {50, 0});
    EXPECT_EQ(Runtime().input.ScreenDelta(), moved);
    Finger(Phase::Up, {50, 0});
  }
  EXPECT_EQ(taps, 0);
}

TEST_F(ControlsTest, DraggingAButtonInAScrollViewScrollsItAndTheMaskHidesItFromTheFinger) {
  auto& view = Root().Group("List", place::Center(0, 0, 200, 400)).Add<ScrollView>();
  view.SetContentHeight(650);
  CountingButton(view.Content(), place::TopEdge(0, 200));
  Drag({0, 50}, {0, 400});
  // The drag is 350 long, but content of 650 in a view of 400 can scroll by 250 at most.
  EXPECT_EQ(view.Offset(), 250);
  // Scrolled by 250, the button lies from 250 to 450, above the view's top edge at 200. The finger
  // is on the button, but on a part the mask hides.
  TapAt({0, 350});
  EXPECT_EQ(taps, 0);
}

TEST_F(ControlsTest, APictureIsHitOnlyWhereItIsSolid) {
  Image& ring = Root().Icon("ring", place::Center(0, 0, 200, 200));
  ring.blocksTouches = true;
  ring.alphaHitThreshold = 0.5F;
  const Screen screen(Top());
  // The middle of the ring is see-through, below the threshold of 0.5, so the finger goes through
  // it; 92 out of 100 lies on its solid rim.
  EXPECT_EQ(screen.HitTest({}), nullptr);
  EXPECT_NE(screen.HitTest({92, 0}), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  const Ui track = Root().Plate("Slider", place::Center(0, 0, 400, 100), {});
  auto& slider = track.Add<Slider>(track.Group("Fill"));
  TapAt({-100, 0});
  // The track runs from -200 to 200, so a tap at -100 fills 100 of its 400.
  EXPECT_EQ(slider.FillObject().Size().x, 100);
  Drag({}, {900, 300});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, TypingCountsCharactersRatherThanBytes) {
  const Ui field = Root().Plate("Field", place::Center(0, 0, 400, 100), {});
  auto& input = field.Add<TextInput>(field.Label(place::Fill(), game::type::line), field.Group("Caret"), 4);
  Type("ignored");
  Tap("Field");
  Type("ñ\n日本😀!");
  // The line break is dropped and the "!" would be a fifth character. The four that stay take 12
  // bytes, so a limit in bytes would have cut them short. Backspace then removes all 4 bytes of
  // the last one.
  EXPECT_EQ(input.Value(), "ñ日本😀");
  Key("Backspace");
  EXPECT_EQ(input.Value(), "ñ日本");
}

TEST_F(ControlsTest, TextWrapsThenShrinksThenOwnsUpToOverflowing) {
  Text& text = Root().Label(place::Center(0, 0, 300, 120), game::type::title.Wrapped());
  text.Set("One");
  EXPECT_EQ(text.Layout().size, 72);

  text.Set("One two three four five six");
  EXPECT_LT(text.Layout().size, 72);
  // y grows upwards, so a lower baseline for the last word means the text has wrapped as well as
  // shrunk.
  EXPECT_LT(text.Layout().words.back().baseline.y, text.Layout().words.front().baseline.y);
  EXPECT_FALSE(text.Layout().overflows);

  // One long word has no place to wrap, and shrinking does not make it fit.
  text.Set(std::string(60, 'W'));
  EXPECT_TRUE(text.Layout().overflows);
}

TEST_F(ControlsTest, ANineSliceKeepsItsCornersAtTheirSize) {
  Image& frame = Root().Icon("ring", place::Center(0, 0, 1000, 400));
  frame.fit = Image::Fit::NineSlice;
  frame.border = 64;
  DrawList list;
  Runtime().Draw(list);
  // The frame's corner is at (-500, -200), and a border of 64 puts the inner corner at (-436,
  // -136), a quarter of the way into the picture. Plain stretching would move it further in.
  EXPECT_THAT(list.triangles.vertices,
              testing::Contains(Vertex{{-436, -136}, {0.25F, 0.25F}, frame.color.ToBytes()}));
}

}  // namespace
}  // namespace engine
