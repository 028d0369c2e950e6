/*
 * Checks that laboratories, local laboratories, routes and regions survive being saved and
 * restored. Rebuild creates an object from its prefab and feeds it a text entry, and EntryOf
 * writes the object out again for comparison. The order of rebuilding matters: a route is refused
 * where its region has no laboratory, so the laboratory comes first. The last test does the same
 * for region records across a reload.
 */
#include <sstream>

#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::HasSubstr, testing::ThrowsMessage;

struct WorldEntriesTest : WorldScene {
  static std::string EntryOf(const IRuntimeSaveable& saveable) {
    std::ostringstream writer;
    saveable.OnSave(writer);
    return writer.str();
  }

  static void Load(Object& copy, const std::string& entry) {
    std::istringstream reader(entry);
    copy.Get<IRuntimeSaveable>()->OnLoad(reader);
  }

  // The rebuilt object stays in the tree, so it takes part in the days played afterwards and
  // occupies its region until it is destroyed.
  template <class T>
  T& Rebuild(const std::string& entry) {
    Object& copy = tree.Root().Instantiate(T::Prefab);
    Load(copy, entry);
    return *copy.Get<T>();
  }
};

TEST_F(WorldEntriesTest, WhatIsRebuiltWorksAndWritesTheSameEntry) {
  const std::string lab = "PrefabType:Laboratory\nRegionId:Andes\n1.5\n-0.25\n";
  const std::string local = "PrefabType:LocalLaboratory\nRegionId:Siberia\n";
  const std::string route = "PrefabType:Route\nRegionId:Andes\nAndes\nSouth Pacific\nAustralasia\n";
  EXPECT_EQ(EntryOf(Rebuild<Laboratory>(lab)), lab);
  EXPECT_EQ(EntryOf(Rebuild<LocalLaboratory>(local)), local);
  // The unknown name at the end is dropped, and the entry written back is the route without it.
  EXPECT_EQ(EntryOf(Rebuild<Route>(route + "Atlantis\n")), route);

  Play(1);
  // The laboratory's two numbers add up to 1.25, which brings 125 in its own region and 125 at the
  // route's far end. The local laboratory adds 10.
  EXPECT_EQ(shared.moneyGainedLastTick.Value(), 125 + 10 + 125);
  EXPECT_EQ(shared.routeCount.Value(), 1);
  EXPECT_EQ(At("Andes").LabUpgradeCost(), 30000);
}

// A continued game starts paused, and its regions must not read as abandoned until its first day.
TEST_F(WorldEntriesTest, ARebuiltWorldShowsWhatItDeliversBeforeItsFirstDay) {
  Rebuild<Laboratory>("PrefabType:Laboratory\nRegionId:Andes\n1.5\n-0.25\n");
  Rebuild<LocalLaboratory>("PrefabType:LocalLaboratory\nRegionId:Siberia\n");
  Rebuild<Route>("PrefabType:Route\nRegionId:Andes\nAndes\nSouth Pacific\nAustralasia\n");
  // No day is played before these checks, so the figures must come from the rebuilding itself.
  // Siberia is supplied by its local laboratory yet has no presence, and East Asia stands for a
  // region nobody serves.
  const struct {
    const char* region;
    bool presence;
    float supply;
  } cases[] = {
      {"Andes", true, 1.25F},
      {"Australasia", true, 1.25F},
      {"Siberia", false, shared.localLabProduction.Value()},
      {"East Asia", false, 0},
  };
  for (const auto& [region, presence, supply] : cases) {
    EXPECT_EQ(At(region).presence, presence) << region;
    EXPECT_FLOAT_EQ(At(region).supplyPerTick, supply) << region;
  }
}

// South Pacific lies on the way to Australasia and again on the way out of it. A sea may come back
// like this, whereas a region named twice is refused.
TEST_F(WorldEntriesTest, ARouteMayCrossOneSeaOnTwoOfItsLegs) {
  BuildLab("Andes");
  const std::string route =
      "PrefabType:Route\nRegionId:Andes\nAndes\nSouth Pacific\nAustralasia\nSouth Pacific\n"
      "North Atlantic\nGreat North\n";
  EXPECT_EQ(EntryOf(Rebuild<Route>(route)), route);
  EXPECT_EQ(shared.routeCount.Value(), 1);
}

TEST_F(WorldEntriesTest, ProductionIsReadWithEitherDecimalSeparator) {
  // A comma works as the decimal separator. Text that is no number, is too large for a float or is
  // empty falls back to 0.5.
  const std::vector<std::pair<std::string, float>> readings{
      {"1,5", 1.5F}, {"2.500", 2.5F}, {"NaN", 0.5F}, {"1e99", 0.5F}, {"", 0.5F}};
  for (const auto& [text, production] : readings) {
    auto& lab = Rebuild<Laboratory>("PrefabType:Laboratory\nRegionId:Andes\n" + text);
    EXPECT_EQ(lab.baseProduction, production) << text;
    // Andes must be free again for the next reading, because a region that already has a
    // laboratory refuses another.
    lab.Owner().Destroy();
  }
}

TEST_F(WorldEntriesTest, AnEntryThatCannotBeRebuiltIsRefusedAndChangesNothing) {
  struct Case {
    engine::Template prefab;
    std::string regionAndBody;
    std::string reason;
  };
  // Unknown nodes are dropped before the path is judged, so Andes followed by Atlantis leaves one
  // node and fails as too short.
  const std::vector<Case> cases{
      {Laboratory::Prefab, "Atlantis\n1\n0\n", "no region 'Atlantis'"},
      {Laboratory::Prefab, "Andes\n1\n0\n", "already has a laboratory"},
      {LocalLaboratory::Prefab, "Andes\n", "already has a laboratory"},
      {Route::Prefab, "Urals\nUrals\nSiberia\n", "no laboratory"},
      {Route::Prefab, "Andes\nAndes\nAtlantis\n", "too few nodes"},
      {Route::Prefab, "Andes\nAndes\nSouth Pacific\n", "no region"},
      {Route::Prefab, "Andes\nSouth Pacific\nAustralasia\n", "no region"},
      {Route::Prefab, "Andes\nAmazonia\nSouthern Cone\n", "starts in 'Amazonia'"},
      {Route::Prefab, "Andes\nAndes\nSiberia\n", "no link from 'Andes' to 'Siberia'"},
      {Route::Prefab, "Andes\nAndes\nSouth Pacific\nNorth Atlantic\nSouthern Africa\n",
       "to 'Southern Africa'"},
      {Route::Prefab, "Andes\nAndes\nAndes\n", "'Andes' twice"},
      {Route::Prefab, "Andes\nAndes\nAmazonia\nAndes\n", "'Andes' twice"},
      {Route::Prefab, "Andes\nAndes\nAmazonia\nSouthern Cone\nAmazonia\nSouth Atlantic\nSouthern Africa\n",
       "'Amazonia' twice"},
  };
  // This laboratory makes the second and third cases fail, and lets the routes from Andes get as
  // far as the checks on their path.
  Laboratory& standing = BuildLab("Andes");
  for (const Case& row : cases) {
    // Rebuild is not used here, since after a throw it would return no reference through which to
    // destroy the half-loaded copy.
    Object& copy = tree.Root().Instantiate(row.prefab);
    // The first line of regionAndBody completes the RegionId line, and the rest is the body.
    EXPECT_THAT([&] { Load(copy, "PrefabType:\nRegionId:" + row.regionAndBody); },
                ThrowsMessage<core::Error>(HasSubstr(row.reason)));
    copy.Destroy();
  }
  EXPECT_EQ(At("Andes").regionLab, &standing);
  EXPECT_EQ(shared.routeCount.Value(), 0);
}

TEST_F(WorldEntriesTest, ARestoredRegionIsSecuredOnlyIfItWas) {
  BuildLab("Andes");
  At("Andes").control = 1;
  Play(3);
  // Urals reaches full control after the last day played, so it is saved at 1 without having been
  // secured.
  At("Urals").control = 1;
  const std::vector records{At("Andes").Save(), At("Urals").Save()};

  StartScene();
  // A record belonging to another region is turned down.
  EXPECT_FALSE(At("Andes").Load(records[1], true));
  EXPECT_TRUE(At("Andes").Load(records[0], true));
  EXPECT_TRUE(At("Urals").Load(records[1], true));
  Play(1);
  EXPECT_EQ(At("Andes").control, 1);
  // A secured region keeps its control and its police level through the day, while the unsecured
  // Urals slips below 1.
  EXPECT_EQ(At("Andes").policeSeverity, records[0].policeSeverity);
  EXPECT_LT(At("Urals").control, 1);
}

}  // namespace
}  // namespace game
