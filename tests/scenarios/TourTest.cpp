#include <gmock/gmock.h>

#include <array>
#include <iostream>
#include <vector>

#include "engine/overlay/StageCard.hpp"
#include "game/chairman/abilities/ChairmanAbility.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/content/NewsData.hpp"
#include "game/content/UpgradeLibrary.hpp"
#include "game/ui/notices/NewsPanelUI.hpp"
#include "game/ui/notices/ToastManager.hpp"
#include "game/ui/theme/Ui.hpp"
#include "game/ui/traits/TraitNode.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"
#include "playtest/driver/Script.hpp"
#include "support/LogRecorder.hpp"

namespace game {
namespace {

struct Viewing {
  std::string language;
  core::Vec2 size{1920, 1080};
};

void PrintTo(const Viewing& viewing, std::ostream* out) {
  *out << viewing.language << " at " << viewing.size.x << "x" << viewing.size.y;
}

// Whatever a player may be shown fits its box in each language, and leaves nothing amiss in the log.
class Tour : public testing::TestWithParam<Viewing> {
 protected:
  void SetUp() override { playtest::RunCommand(game, "language " + GetParam().language, std::cout); }

  void TearDown() override {
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
  }

  void Play(std::string_view script) {
    playtest::RunScript(game, core::Path(TESTS_FOLDER) / "scenarios" / script, std::cout);
  }

  void Look() {
    game.Wait(0.4F);
    EXPECT_NO_THROW(game.Look("screen"));
  }

  // A toast is as wide as its words, so what it must fit is the screen.
  void LookAtToast(const ToastManager::ToastRequest& request) {
    auto& toasts = game.Find<ToastManager>();
    toasts.DismissAll();
    toasts.Enqueue(request);
    Look();
    const Object& toast = *game.Top().Find("Toast");
    EXPECT_TRUE(toast.IsShown());
    EXPECT_TRUE(game.Top().WorldRect().Contains(toast.WorldRect().min));
  }

  tests::LogRecorder log;
  playtest::Driver game{{.size = GetParam().size, .frameSeconds = 0.05F}};
  Shared& shared = game.Shared();
};

// In each language and at each shape of screen, as `make screenshots` takes the tour.
class TourOfShapes : public Tour {};

TEST_P(TourOfShapes, OfEveryScreen) {
  Play("tour/all.play");
}

TEST_P(TourOfShapes, OfEveryCardOfTheTutorial) {
  constexpr float patience = 600;
  game.Tap("Consent Decline");
  game.Tap("Tutorial");
  game.Wait(1);
  const auto& stages = game.Find<engine::OverlayManager>();
  const auto& card = game.Find<engine::StageCard>();
  // Each card is looked at once it has come to rest, and what lies around it with it.
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        if (stages.CurrentStage() == nullptr || !card.Settled()) {
          return stages.CurrentStage() == nullptr;
        }
        EXPECT_NO_THROW(game.Look("card"));
        if (const Object* wanted = card.WantedControl()) {
          game.TryTap(wanted->name);
        }
        return stages.CurrentStage() == nullptr;
      },
      patience));
}

TEST_P(Tour, OfEveryTraitAndUpgrade) {
  Play("steps/new_game.play");
  game.Tap("Upgrades");
  game.Tap("Management Tab");
  std::vector<ChairmanTrait*> traits;
  for (TraitNode* node : game.Top().GetAllBelow<TraitNode>()) {
    node->SelectTrait();
    traits.push_back(shared.selectedTrait.Value());
    Look();
  }
  for (Upgrade upgrade : UpgradeLibrary::Upgrades()) {
    shared.selectedUpgrade.Set(&upgrade);
    Look();
  }
  // A toast waits for the map, where it has room.
  game.Tap("Close Upgrades");
  for (ChairmanTrait* trait : traits) {
    LookAtToast({.kind = ToastManager::ToastKind::TraitObtained, .trait = trait});
  }
}

TEST_P(Tour, OfEveryAbility) {
  Play("steps/new_game.play");
  Play("steps/build_laboratory.play");
  for (const ChairmanAbility* ability : game.Top().GetAllBelow<ChairmanAbility>()) {
    shared.abilitySelected.Raise(ability->Owner());
    Look();
    game.Tap("Cancel");
  }
}

// Each region is named in two toasts, over its panel, and at both ends of a route.
TEST_P(Tour, OfEveryRegion) {
  Play("steps/new_game.play");
  for (Region* region : GameManager::GetAllRegions()) {
    ChairmanEvent foreseen;
    foreseen.targetRegion = region;
    LookAtToast({.kind = ToastManager::ToastKind::EventPreview, .event = &foreseen});
    LookAtToast({.kind = ToastManager::ToastKind::RegionSecured, .region = region});

    Region& other = *GameManager::FindRegionByName(region->RegionName() == "Andes" ? "Urals" : "Andes");
    for (const auto& [from, to] : {std::pair(region, &other), std::pair(&other, region)}) {
      from->AddLaboratory();
      from->AddRoute({&from->node, &to->node});
      for (Region* end : {from, to}) {
        end->SelectRegion();
        Look();
      }
      from->RemoveLaboratory(false);
    }
  }
}

// A headline is as long as it likes, but it has one line and no blank left to fill.
TEST_P(Tour, OfTheNews) {
  constexpr int drawsPerHeadline = 8;
  Play("steps/new_game.play");
  auto& ticker = game.Find<NewsPanelUI>();
  const auto headlines = std::ssize(NewsData::Load(Ui(game.Top()).Service<engine::Resources>()).items);
  for (int draw = 0; draw < drawsPerHeadline * headlines; ++draw) {
    ticker.ResizeRectAndPlay();
    engine::Text& headline = *ticker.Owner().GetAllBelow<engine::Text>().front();
    EXPECT_FALSE(headline.Layout().overflows) << headline.Value();
    EXPECT_EQ(headline.Value().find_first_of("_{}"), std::string::npos) << headline.Value();
  }
}

constexpr std::array languages{"English", "Spanish", "Catalan"};

std::vector<Viewing> InEachLanguage() {
  return {languages.begin(), languages.end()};
}

std::vector<Viewing> InEachLanguageAndShape() {
  std::vector<Viewing> viewings;
  for (const char* language : languages) {
    for (const core::Vec2& size :
         {core::Vec2{1920, 1080}, core::Vec2{2400, 1080}, core::Vec2{1920, 1200}, core::Vec2{1440, 1080}}) {
      viewings.push_back({language, size});
    }
  }
  return viewings;
}

std::string NameOf(const testing::TestParamInfo<Viewing>& info) {
  const core::Vec2 size = info.param.size;
  return fmt::format("{}{}x{}", info.param.language, static_cast<int>(size.x), static_cast<int>(size.y));
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::ValuesIn(InEachLanguage()),
                         [](const auto& info) { return info.param.language; });
INSTANTIATE_TEST_SUITE_P(Languages, TourOfShapes, testing::ValuesIn(InEachLanguageAndShape()), NameOf);

}  // namespace
}  // namespace game
