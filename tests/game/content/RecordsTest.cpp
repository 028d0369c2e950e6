/*
 * Checks how content records get their text keys and how records are looked up or drawn. Library
 * tests write small JSON files to a scratch folder, load them and compare the keys, which come
 * from a record's place in its list; a shifted place would therefore point at another record's
 * text. The remaining tests build their records in memory.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "core/Random.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/content/RecordKeys.hpp"
#include "game/content/TraitLibrary.hpp"
#include "game/content/UpgradeLibrary.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

struct Libraries : testing::Test {
  // The libraries are static, so records left in them would leak into the next test.
  ~Libraries() override {
    EventLibrary::Clear();
    TraitLibrary::Clear();
    UpgradeLibrary::Clear();
  }

  tests::ScratchFolder assets;
  // Must stay below assets, whose location it is built from.
  engine::Resources resources{assets.Location()};
};

TEST_F(Libraries, KeyEachEventByItsPlaceInItsOwnList) {
  // Written out of order on purpose: places follow the file names, so b.json is number 1.
  assets.Write("Events/b.json", R"({"event_title": "Second"})");
  assets.Write("Events/a.json", R"({"event_title": "First"})");
  assets.Write("ChainedEvents/a.json", R"({"event_title": "Sequel"})");
  assets.Write("ChainedEvents/b.json", R"({"event_title": "Opening", "chainStart": true})");
  assets.Write("DatedEvents/a.json", R"({"triggerDate": {"Year": 1984, "Month": 2, "Day": 29}})");
  EventLibrary::Load(resources);

  const auto& events = EventLibrary::Events();
  // The chain event marked as a start joins the plain list after a and b, as number 2, and takes
  // no place among the chain events.
  ASSERT_EQ(events.size(), 3U);
  EXPECT_EQ(events[1]->event_title, "Second");
  EXPECT_EQ(events[1]->TitleKey(), "EVE_TITLE_001");
  EXPECT_EQ(events[2]->ResponseKey(3), "EVE_OP3_002");
  EXPECT_TRUE(events[2]->IsChained());
  EXPECT_EQ(EventLibrary::FindChainEvent("Sequel")->DescKey(), "EVE_CHAIN_DESC_000");
  EXPECT_EQ(EventLibrary::FindChainEvent("Opening"), nullptr);
  EXPECT_EQ(EventLibrary::DatedEvents()[0].TitleKey(), "EVE_DATED_TITLE_000");
  EXPECT_TRUE(EventLibrary::DatedEvents()[0].triggerDate.Equals(std::chrono::year(1984) / 2 / 29));
  // A copy is not itself in the list, so it gets the index -1 even though its contents match.
  EXPECT_EQ(ChairmanEvent(*events[0]).TitleKey(), "EVE_TITLE_-001");
  EXPECT_EQ(IndexedKey("EVE_", 1234), "EVE_1234");
}

TEST_F(Libraries, EndAFolderAtAnInvalidFileSoThatNoKeyShifts) {
  assets.Write("Events/a.json", "{}");
  assets.Write("Events/b.json", "{\n  \"event_title\": oops");
  // Valid, yet not loaded: with b.json skipped it would take key 001, which belongs to b. Other
  // folders still load.
  assets.Write("Events/c.json", "{}");
  assets.Write("DatedEvents/a.json", "{}");
  tests::LogRecorder log;
  EventLibrary::Load(resources);

  EXPECT_EQ(EventLibrary::Events().size(), 1U);
  EXPECT_EQ(EventLibrary::DatedEvents().size(), 1U);
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Events/b.json"), HasSubstr("line 2"))));
}

TEST_F(Libraries, KeyTraitsWithinTheirTrackAndDropThoseOnNone) {
  // Types 0 and 7 belong to no track and are dropped, while the two files of type 3 become 000 and
  // 001 of the schemer track.
  for (int file = 0; const int costType : {1, 3, 0, 3, 7, 2}) {
    assets.Write(fmt::format("Traits/{}.json", file++), fmt::format(R"({{"costType": {}}})", costType));
  }
  TraitLibrary::Load(resources);
  // Loading again replaces the traits, and a reference to an old one must then read as null
  // instead of dangling.
  const engine::Ref<ChairmanTrait> stale = TraitLibrary::Track(Upgrade::CostType::AFFINITY_MOBSTER).data();
  TraitLibrary::Load(resources);

  std::vector<std::string> keys;
  for (const Upgrade::CostType affinity : TraitLibrary::affinities) {
    for (const ChairmanTrait& trait : TraitLibrary::Track(affinity)) {
      keys.push_back(trait.TitleKey());
    }
  }
  EXPECT_THAT(keys, ElementsAre("TRAIT_MOB_TITLE_000", "TRAIT_SUB_TITLE_000", "TRAIT_SCH_TITLE_000",
                                "TRAIT_SCH_TITLE_001"));
  EXPECT_EQ(stale.Get(), nullptr);
}

TEST_F(Libraries, KeyAnyUpgradeByTheFirstWithItsTitle) {
  assets.Write("Upgrades/Production/a.json", R"({"title": "Boats"})");
  assets.Write("Upgrades/Production/b.json", R"({"title": "Vats"})");
  assets.Write("Upgrades/Production/c.json", R"({"title": "Vats"})");
  UpgradeLibrary::Load(resources);

  // This upgrade is not in the library and is matched by title alone. Two records are called Vats,
  // at 1 and 2, and the first gives the key.
  Upgrade upgrade;
  EXPECT_EQ(upgrade.BaseLocID(), "UPGRADE_-001");
  upgrade.title = "Vats";
  EXPECT_EQ(upgrade.DescKey(), "UPGRADE_DESC_001");
}

TEST(UpgradeRecord, TouchesTheEightCellsAroundItAndItsOwn) {
  Upgrade centre;
  centre.coordinates = {2, 3};
  // Another upgrade on the same cell counts as adjacent, but the centre does not count as its own
  // neighbour, so identity matters as well as position.
  const std::pair<GridCell, bool> cases[] = {
      {{3, 4}, true}, {{1, 3}, true}, {{2, 3}, true}, {{4, 3}, false}, {{2, 1}, false}};
  for (const auto& [cell, adjacent] : cases) {
    Upgrade other;
    other.coordinates = cell;
    EXPECT_EQ(centre.IsAdjacent(other), adjacent) << cell.x << ", " << cell.y;
  }
  EXPECT_FALSE(centre.IsAdjacent(centre));
}

TEST(ChainEventRecord, DrawsAmongTheLinksOfTheChosenResponseByWeight) {
  ChairmanChainEvent event;
  event.chainedEvents = {{"Rare", 0.1F, 1, 0}, {"Elsewhere", 0.02F, 1, 1}, {"Common", 0.1F, 1, 0}};
  core::Random random(1);
  constexpr int draws = 20000;
  std::map<std::string, int> drawn;
  for (int draw = 0; draw < draws; ++draw) {
    ++drawn[event.Resolve(0, random)->event_title];
  }

  EXPECT_EQ(drawn.size(), 2U);
  // The share fits links tried in turn: Rare hits with 0.1, Common with 0.9 x 0.1 = 0.09, and a
  // round without a hit counts for nothing. That gives 0.474, far enough from an even 0.5 for the
  // tolerance to tell them apart.
  EXPECT_NEAR(drawn["Common"] / double{draws}, 0.09 / 0.19, 0.01);
  EXPECT_EQ(event.Resolve(1, random)->event_title, "Elsewhere");
  EXPECT_EQ(event.Resolve(2, random), nullptr);
}

TEST(PassiveEffectEntries, AreFoundByATruncatedIndex) {
  const PassiveEffectLibrary library{std::vector<PassiveEffectData>(4)};
  tests::LogRecorder log;
  EXPECT_EQ(library.GetEffect(2.7F), &library.indexedEffects[2]);
  // Truncation goes towards zero, so -0.5 becomes 0, a valid index.
  EXPECT_EQ(library.GetEffect(-0.5F), library.indexedEffects.data());
  EXPECT_EQ(library.GetEffect(4), nullptr);
  EXPECT_THAT(log.errors, ElementsAre("PassiveEffectLibrary.GetEffect: index 4 out of range (valid 0..3)."));
  // Converting infinity to an integer is undefined in C++, so it has to be rejected before the
  // index is truncated.
  EXPECT_EQ(library.GetEffect(std::numeric_limits<float>::infinity()), nullptr);
}

}  // namespace
}  // namespace game
