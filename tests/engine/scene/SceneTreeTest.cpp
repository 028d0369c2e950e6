/*
 * Follows the life of objects, components, events and routines through a component that writes
 * each thing that happens to it into a shared diary. A test builds a scene, runs frames and
 * compares the diary with the exact order it expects. Reading the diary empties it, so each check
 * covers just what came after the one before. The last two tests leave the diary aside, for
 * rectangles under their anchors and for the notices a variable sends.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneTree.hpp"
#include "engine/shared/Variable.hpp"
#include "support/LogRecorder.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist final : public Component {
 public:
  Diarist(Object& owner, Diary& diary, int order = 0) : Component(owner), diary(diary), order(order) {}

  using Component::RestartRoutine;
  using Component::StartRoutine;

  void Note(std::string_view what) { diary.push_back(Owner().name + " " + std::string(what)); }

  Routine Waits() {
    Note("begins");
    co_await RealSeconds{1};
    Note("real");
    co_await Seconds{1};
    Note("scaled");
  }

  // Destroying the owner writes its disabled and destroyed notes at once, yet the routine runs on
  // to its next co_await. It is not resumed after that, so the last note must not appear.
  Routine DestroysItself() {
    Owner().Destroy();
    Note("runs on");
    co_await NextFrame{};
    Note("never");
  }

  static Routine Fails() {
    co_await NextFrame{};
    throw core::Error("out of ink");
  }

 private:
  // A lower number goes first: the Diarist with -1 is created and started before those with 0,
  // though it was added last.
  int ExecutionOrder() const override { return order; }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }

  Diary& diary;
  int order;
};

class SceneTreeTest : public testing::Test {
 protected:
  void Frame(float seconds = 0.5F) {
    tree.Step(seconds);
    tree.Settle();
  }

  // Runs a frame so that the new component is created and started, then drops those notes, leaving
  // the test to see only what it causes itself.
  Diarist& AddDiarist(std::string name) {
    auto& diarist = tree.Root().AddChild(std::move(name)).Add<Diarist>(diary);
    Frame();
    diary.clear();
    return diarist;
  }

  Diary Read() { return std::exchange(diary, {}); }

  // Declared before the tree and so destroyed after it, as the components in the tree hold a
  // reference to it.
  Diary diary;
  Services services;
  SceneTree tree{services};
};

TEST_F(SceneTreeTest, AllAreCreatedBeforeAnyStartsAndAHiddenOneStartsWhenShown) {
  tree.SetScene(0, [this](Object& root) {
    root.AddChild("late").Add<Diarist>(diary);
    root.AddChild("hidden").Add<Diarist>(diary).Owner().SetActive(false);
    root.AddChild("early").Add<Diarist>(diary, -1);
  });
  tree.LoadScene(0);
  Frame();
  // Creating and enabling go together for each component, while the starts wait until all are
  // created. The hidden one is created but neither enabled nor started.
  EXPECT_THAT(Read(), ElementsAre("early created", "early enabled", "late created", "late enabled",
                                  "hidden created", "early started", "late started"));

  tree.Root().Find("hidden")->SetActive(true);
  Frame();
  EXPECT_THAT(Read(), ElementsAre("hidden enabled", "hidden started"));
}

TEST_F(SceneTreeTest, ASceneLoadWaitsForTheEndOfTheFrameAndSparesLastingObjects) {
  const Ref<Diarist> passing = &AddDiarist("passing");
  const Ref<Diarist> lasting = &AddDiarist("lasting");
  tree.KeepAcrossScenes(lasting->Owner());
  tree.SetScene(0, [](Object&) {});
  tree.LoadScene(0);
  // LoadScene has only noted the request here; the old objects go during the frame that follows.
  EXPECT_TRUE(passing);

  Frame();
  EXPECT_THAT(Read(), ElementsAre("passing disabled", "passing destroyed"));
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
}

TEST_F(SceneTreeTest, HandlersMayComeAndGoDuringARaise) {
  VoidEvent event;
  Diarist& first = AddDiarist("first");
  Diarist& doomed = AddDiarist("doomed");
  first.Listen(event, [&] {
    doomed.Owner().Destroy();
    first.Listen(event, [&] { first.Note("joined"); });
  });
  doomed.Listen(event, [&] { doomed.Note("heard"); });

  event.Raise();
  // The doomed handler was still to come in this raise and is skipped, and the one added meanwhile
  // is not called yet. In the second raise it is called once, and the handler added during that
  // raise waits in its turn.
  EXPECT_THAT(Read(), ElementsAre("doomed disabled", "doomed destroyed"));
  event.Raise();
  EXPECT_THAT(Read(), ElementsAre("first joined"));
}

TEST_F(SceneTreeTest, ARoutineStartsAtOnceAndOnlyItsScaledWaitsFollowTheTimeScale) {
  Diarist& diarist = AddDiarist("a");
  tree.clock.timeScale = 0.5F;
  diarist.StartRoutine(diarist.Waits());
  // Each turn reads before it runs a frame, so the first entry is what StartRoutine did by itself.
  // At half speed a frame of 1 second passes 0.5 scaled seconds, so the scaled wait takes two
  // frames and one of them writes nothing.
  for (const Diary& expected : {Diary{"a begins"}, Diary{"a real"}, Diary{}, Diary{"a scaled"}}) {
    EXPECT_EQ(Read(), expected);
    Frame(1);
  }
}

TEST_F(SceneTreeTest, ARoutineEndsWhenReplacedOrDestroyedAndAFailingOneHarmsNoOther) {
  const tests::LogRecorder log;
  Diarist& diarist = AddDiarist("a");
  Diarist& doomed = AddDiarist("b");
  RoutineHandle handle = diarist.StartRoutine(diarist.Waits());
  diarist.StartRoutine(Diarist::Fails());
  diarist.RestartRoutine(handle, diarist.Waits());
  doomed.StartRoutine(doomed.DestroysItself());
  Frame(1);
  // Two beginnings but a single "a real" show that the replaced routine ended. The routine that
  // threw is logged, and the others still go on.
  EXPECT_THAT(Read(),
              ElementsAre("a begins", "a begins", "b disabled", "b destroyed", "b runs on", "a real"));
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("out of ink")));
}

TEST_F(SceneTreeTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceUnderANewParent) {
  tree.SetScreenSize({2000, 1000});
  Object& panel = tree.Root().AddChild("panel", place::RightEdge(0, 400, 100, 0));
  Object& icon = panel.AddChild("icon", place::TopLeft(10, 20, 50, 50));
  // The origin is the middle of the screen, with y upwards. The panel's left edge is at 1000 - 400
  // = 600 and its top at 500 - 100 = 400, so the icon's top left corner is at (610, 380).
  EXPECT_EQ(icon.WorldRect(), (Rect{{610, 330}, {660, 380}}));

  Object& zoomed = tree.Root().AddChild("zoomed");
  zoomed.scale = {2, 2};
  icon.SetParent(zoomed);
  EXPECT_EQ(icon.WorldPosition(), Vec2(610, 380));
}

TEST(Variable, EachKindOfWriteTellsAsItShould) {
  IntVariable variable(1);
  std::vector<int> heard;
  const core::Subscription listening = variable.changed.Subscribe([&](int value) { heard.push_back(value); });
  variable.Set(1);
  variable.Set(2);
  variable.Force(2);
  variable.SetSilently(3);
  variable.Reset();
  // Setting the value it already has tells nobody, Force tells even so, and SetSilently never
  // does. Reset tells the first value again, and Previous shows that the silent 3 was stored.
  EXPECT_THAT(heard, ElementsAre(2, 2, 1));
  EXPECT_EQ(variable.Previous(), 3);
}

}  // namespace
}  // namespace engine
