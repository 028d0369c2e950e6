/*
 * Checks route search, the usage and focus that routes leave on ribbons, scene teardown and the
 * refusal of faulty maps. RouteTest extends WorldScene: its AddViews places a counting ribbon on
 * the connections of the freshly built world, and the tests then build laboratories and routes and
 * read the counters back. Searches go straight to NodeMap and need no laboratory, while the parser
 * test at the end needs no scene at all.
 */
#include "game/world/WorldFile.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::AllOf, testing::HasSubstr, testing::IsEmpty, testing::SizeIs, testing::ThrowsMessage;

struct CountingRibbon final : ConnectionRibbon {
  using ConnectionRibbon::ConnectionRibbon;

  // The counters are plain sums, so a release of the wrong kind shows up too: dropping an active
  // usage from {0, 1} would leave {-1, 1}.
  void IncreaseActiveUsage() override { ++usage.first; }
  void DecreaseActiveUsage() override { --usage.first; }
  void IncreaseInactiveUsage() override { ++usage.second; }
  void DecreaseInactiveUsage() override { --usage.second; }
  void ShowBuilderUsage(bool /*inUse*/) override {}
  void SetFocused() override { focused = true; }
  void SetUnfocused() override { focused = false; }
  // The plane becomes a child of the ribbon's own object, which lets a test count it there and
  // find it by name from the root.
  Object& AddPlane(Object& /*start*/, Object& /*end*/) override { return Owner().AddChild("Plane"); }

  std::pair<int, int> usage;  // Active and inactive.
  bool focused = false;
};

struct RouteTest : WorldScene {
  // A link listed at both ends gets two ribbons, one for each direction, and their usage is
  // counted separately.
  void AddViews(const World& world) override {
    for (Node* origin : world.nodes) {
      for (Node* dest : origin->connections) {
        tree.Root().AddChild("Ribbon").Add<CountingRibbon>(*origin, *dest);
      }
    }
  }

  // The cast relies on AddViews having made the ribbons. A path of two nodes has a single leg,
  // hence index 0.
  static CountingRibbon& Ribbon(std::string_view from, std::string_view to) {
    return static_cast<CountingRibbon&>(*NodeMap::GetRouteConnections(Path({from, to})).at(0));
  }

  static std::optional<NodePath> Search(std::string_view from, std::string_view to) {
    return NodeMap::CreateRoute(At(from).node, At(to).node);
  }
};

TEST_F(RouteTest, TheSearchTakesTheFewestHopsAndTheFirstNeighbourOfEquals) {
  EXPECT_EQ(Search("Great North", "Andes"), Path({"Great North", "West Coast", "Mesoamerica", "Andes"}));
  // A search from a node to itself yields no route, not a path of one node.
  EXPECT_EQ(Search("Andes", "Andes"), std::nullopt);
}

TEST_F(RouteTest, SeasCanBeCrossedExactlyWhileSeaRoutesAreEnabled) {
  shared.seaRoutesEnabled.Force(false);
  EXPECT_EQ(Search("Andes", "Australasia"), std::nullopt);
  shared.seaRoutesEnabled.Set(true);
  EXPECT_EQ(Search("Andes", "Australasia"), Path({"Andes", "South Pacific", "Australasia"}));
  // The setting changes once more after a reload, so the new scene's map has to follow it as well.
  StartScene();
  shared.seaRoutesEnabled.Reset();
  EXPECT_EQ(Search("Andes", "Australasia"), std::nullopt);
}

TEST_F(RouteTest, ARouteHoldsOneUsageOnEachRibbonWhateverPausesIt) {
  constexpr std::pair unused{0, 0};
  constexpr std::pair active{1, 0};
  constexpr std::pair inactive{0, 1};
  // The laboratory stops before the route exists, so the route must take up an inactive usage from
  // the start.
  Laboratory& lab = BuildLab("Andes");
  lab.SetProductionPaused(true);
  Route& route = BuildRoute({"Andes", "Mesoamerica", "West Coast"});
  const auto& usage = Ribbon("Mesoamerica", "West Coast").usage;
  EXPECT_EQ(usage, inactive);
  EXPECT_EQ(Ribbon("West Coast", "Mesoamerica").usage, unused);

  route.SetPaused(true);
  // The laboratory runs again but the route's own pause still stands. The usage turns active when
  // neither of the two is paused.
  lab.SetProductionPaused(false);
  EXPECT_EQ(usage, inactive);
  route.SetPaused(false);
  EXPECT_EQ(usage, active);

  lab.SetProductionPaused(true);
  EXPECT_THAT(Ribbon("Andes", "Mesoamerica").Owner().Children(), SizeIs(1));
  // The route is removed while its laboratory is paused, so it has to hand back the inactive usage
  // it holds at that moment.
  lab.RemoveRoute(route, false);
  EXPECT_EQ(usage, unused);
  EXPECT_EQ(tree.Root().Find("Plane"), nullptr);
}

TEST_F(RouteTest, SelectingARegionFocusesTheRoutesThatServeIt) {
  BuildLab("Andes");
  BuildRoute({"Andes", "Amazonia"});
  BuildRoute({"Andes", "Mesoamerica"});
  const auto focusFor = [this](Region* region) {
    shared.selectedRegion.Set(region);
    return std::pair{Ribbon("Andes", "Amazonia").focused, Ribbon("Andes", "Mesoamerica").focused};
  };
  EXPECT_EQ(focusFor(&At("Andes")), std::pair(true, true));
  EXPECT_EQ(focusFor(&At("Amazonia")), std::pair(true, false));
  EXPECT_EQ(focusFor(nullptr), std::pair(false, false));
}

TEST_F(RouteTest, ASceneWithRoutesCanBeTornDownInAnyOrder) {
  // Each round destroys a different object first and then reloads the scene, which also gives the
  // next round a fresh world to build in.
  for (const std::string_view first : {"Ribbon", "Plane", "Route", "Laboratory", "World"}) {
    BuildLab("Great North");
    BuildRoute({"Great North", "West Coast"});
    tree.Root().Find(first)->Destroy();
    tree.Settle();
    StartScene();
    EXPECT_EQ(shared.routeCount.Value(), 0) << first;
    EXPECT_THAT(GameManager::GetAllLabs(), IsEmpty());
  }
}

TEST(WorldFileTest, ABrokenMapIsRefusedWithThePlaceOfItsFault) {
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"({"name": "Red", "connections": ["Dead"]})",
       "seas[0].connections[0]: 'Red' leads to 'Dead', which is not"},
      {R"({"name": "Red", "connections": ["Dead"]}, {"name": "Dead", "connections": []})",
       "does not lead back"},
      {R"({"name": "Red", "connections": []}, {"name": "Red", "connections": []})", "'Red' is used twice"},
  };
  for (const auto& [seas, message] : faults) {
    // The fragment becomes the content of the seas array, so its first entry is seas[0] in the
    // expected message.
    const engine::TextAsset file{"world", "World/world.json", R"({"regions": [], "seas": [)" + seas + "]}"};
    EXPECT_THAT([&] { WorldFile::Parse(file); },
                ThrowsMessage<core::Error>(AllOf(HasSubstr(file.source), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace game
