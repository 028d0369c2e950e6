/*
 * Drives the notices of a running game by raising Shared's events and setting its values, then
 * reads the texts, pictures and rectangles that result. Toasts go through a queue that shows one
 * at a time, so many of these tests depend on how long they wait between steps. The report and the
 * warrant hold the game paused until they are dismissed. The last tests cover the end screen: how
 * it writes money and how its poster and page fit screens of different shapes.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/services/PictureReader.hpp"
#include "game/app/LanguageManager.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/ui/notices/EndScreenUI.hpp"
#include "game/ui/notices/ToastManager.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

class NoticesTest : public testing::Test {
 protected:
  // Empty while there is no toast.
  std::string Toast() {
    Object& toast = *game.Top().Find("Toast");
    // Only the first text below the toast is taken for its words.
    return toast.IsShown() ? toast.GetAllBelow<engine::Text>().front()->Value() : "";
  }

  // Gathers labels and figures alike, so the tests ask only that the expected figures are among
  // them.
  std::vector<std::string> ReportTexts() {
    std::vector<std::string> texts;
    for (const engine::Text* text : game.Top().Find("Notoriety Report")->GetAllBelow<engine::Text>()) {
      texts.push_back(text->Value());
    }
    return texts;
  }

  // Has to stay the first member: the references below are taken from the game it starts, and the
  // toast's words from the region found there.
  tests::TestGame game;
  Shared& shared = game.Shared();
  Region& region = *GameManager::GetAllRegions().front();
  std::string securedToast = "Region secured: " + region.GetLocalizedName();
};

// The first toast is still up at 3.9 s and gone at 4.2 s, and by 4.7 s the next one shows. The
// preview without a target region gets no toast, so the one that follows the secured region
// already names a region. A severity of 0.8 reads as high.
TEST_F(NoticesTest, ToastsTakeTurnsWhileTheGameIsPaused) {
  ChairmanEvent nowhere;
  ChairmanEvent foreseen;
  foreseen.targetRegion = &region;
  foreseen.minSeverity = 0.8F;
  shared.regionSecured.Raise(region);
  shared.previewEvent.Raise(nowhere);
  shared.previewEvent.Raise(foreseen);

  EXPECT_EQ(Toast(), securedToast);
  game.Wait(3.9F);
  EXPECT_EQ(Toast(), securedToast);
  game.Wait(0.3F);
  EXPECT_EQ(Toast(), "");
  game.Wait(0.5F);
  EXPECT_EQ(Toast(), "Next event: " + region.GetLocalizedName() + " (High severity)");
}

TEST_F(NoticesTest, OnlyALostTraitIsToldWithAnIconOfItsOwn) {
  auto& toasts = game.Find<ToastManager>();
  const engine::Image& icon = *game.Top().Find("Toast")->GetAllBelow<engine::Image>().front();
  // Gaining the trait raises a toast of its own, which is cleared away so that the next one can
  // only be about the loss.
  shared.affinityMobster.Set(1000);
  toasts.DismissAll();
  game.Frame();

  shared.affinityMobster.Set(0);
  EXPECT_TRUE(Toast().starts_with("Trait lost: ")) << Toast();
  EXPECT_EQ(icon.picture, toasts.lostIcon);

  // The same image serves every toast, so its picture has to change back here and not keep the
  // icon of the loss.
  toasts.DismissAll();
  shared.affinityMobster.Set(1000);
  game.Frame();
  EXPECT_TRUE(Toast().starts_with("Trait gained: ")) << Toast();
  EXPECT_EQ(icon.picture, toasts.obtainedIcon);
}

TEST_F(NoticesTest, DismissedToastsMakeWayAtOnce) {
  auto& toasts = game.Find<ToastManager>();
  // Three toasts are queued. Dismissing the current one brings up the second on the next frame;
  // dismissing all must also drop the third, which has not been shown yet.
  shared.earlyLongTickEvent.Raise();
  shared.regionSecured.Raise(region);
  shared.earlyLongTickEvent.Raise();
  toasts.DismissCurrentToast();
  game.Frame();
  EXPECT_EQ(Toast(), securedToast);

  toasts.DismissAll();
  game.Frame();
  EXPECT_EQ(Toast(), "");
  shared.regionSecured.Raise(region);
  // No frame passes between the event and this check: with the queue empty, a toast shows at once.
  EXPECT_EQ(Toast(), securedToast);
}

// On a screen 1080 high, the slot of the mock-up is 760,872,560,80 from the top left; a toast is as wide as
// its words, about the same middle.
TEST_F(NoticesTest, AToastWaitsInItsSlotAboveTheBottomBarAndKeepsOffTheRegionPanel) {
  auto& toasts = game.Find<ToastManager>();
  // Clears the queue first, so the rectangle belongs to a fresh toast laid out for the present
  // state of the screen, and gives it half a second to settle.
  const auto toast = [&] {
    toasts.DismissAll();
    toasts.Enqueue({.kind = ToastManager::ToastKind::RegionSecured, .region = &region});
    game.Wait(0.5F);
    return game.Top().Find("Toast")->WorldRect();
  };
  // Turns the mock-up's corner, with y running down, into world units about the centre of a 1920
  // by 1080 screen, with y running up. The top at 872 becomes 540 - 872 = -332, the bottom at 952
  // becomes -412, and the middle across is 80.
  const core::Rect slot{{760 - 960, 540 - 952}, {760 + 560 - 960, 540 - 872}};
  const core::Rect free = toast();
  EXPECT_FLOAT_EQ(free.Center().x, slot.Center().x);
  EXPECT_FLOAT_EQ(free.min.y, slot.min.y);
  EXPECT_FLOAT_EQ(free.max.y, slot.max.y);

  game.Tap("Central Africa");
  game.Wait(1);
  const core::Rect beside = toast();
  for (const char* panel : {"Region Panel", "Daily Gain", "Top Bar"}) {
    EXPECT_TRUE(beside.Intersection(game.Top().Find(panel)->WorldRect()).IsEmpty()) << panel;
  }
}

// An event's card and the upgrade screens leave a toast no room: it waits, and its time runs only while it
// shows. A warning of the event to come is dropped once that event has opened.
TEST_F(NoticesTest, AToastWaitsWhileAnEventOrTheUpgradesAreUp) {
  shared.eventOpen.Set(true);
  shared.regionSecured.Raise(region);
  game.Wait(5);
  EXPECT_EQ(Toast(), "");
  shared.eventOpen.Set(false);
  game.Wait(2);
  EXPECT_EQ(Toast(), securedToast);
  shared.eventOpen.Set(true);
  game.Wait(5);
  EXPECT_EQ(Toast(), "");
  shared.eventOpen.Set(false);
  // Two seconds were shown before the event, so 1.9 more make 3.9 and the toast is still up;
  // another 0.3 pass its four seconds. The five seconds behind the event do not count.
  game.Wait(1.9F);
  EXPECT_EQ(Toast(), securedToast);
  game.Wait(0.3F);
  EXPECT_EQ(Toast(), "");

  game.Wait(0.5F);
  shared.earlyLongTickEvent.Raise();
  EXPECT_EQ(Toast(), "Something is about to land on your desk");
  shared.eventOpen.Set(true);
  game.Wait(1);
  shared.eventOpen.Set(false);
  game.Wait(1);
  EXPECT_EQ(Toast(), "");

  game.Tap("Upgrades");
  // Unlike the warning above, this toast is kept while it cannot show and appears once the
  // upgrades are closed.
  shared.regionSecured.Raise(region);
  game.Wait(1);
  EXPECT_EQ(Toast(), "");
  game.Tap("Close Upgrades");
  game.Wait(1);
  EXPECT_EQ(Toast(), securedToast);
}

// The multiplier is a factor and no share, and every figure is written as the language being played writes
// it.
TEST_F(NoticesTest, TheReportItemisesTheYear) {
  // Three laboratories at 2% and five routes at 1% make 6% + 5% = 11%, doubled to 22%. In the
  // second round it is 7.5% + 5% = 12.5%, halved to 6.25%, with decimal commas because the
  // language is Spanish by then.
  shared.labCount.Set(3);
  shared.routeCount.Set(5);
  shared.notorietyIncreasePerLab.Set(0.02F);
  shared.notorietyIncreasePerRoute.Set(0.01F);
  shared.notorietyGainMult.Set(2);
  shared.yearPassed.Raise();
  game.Wait(1);
  EXPECT_THAT(ReportTexts(), testing::IsSupersetOf({"3 x (2%)", "5 x (1%)", "11%", "x2", "22%"}));
  game.Tap("Dismiss");

  game.Find<LanguageManager>().SetLanguage(static_cast<int>(LanguageManager::Language::SPANISH));
  shared.notorietyIncreasePerLab.Set(0.025F);
  shared.notorietyGainMult.Set(0.5F);
  shared.yearPassed.Raise();
  game.Wait(1);
  EXPECT_THAT(ReportTexts(), testing::IsSupersetOf({"3 x (2,5%)", "5 x (1%)", "12,5%", "x0,5", "6,25%"}));
}

// The first dismissal must not release the pause that the other notice still needs. After the
// second, the game runs again and nothing covers its buttons.
TEST_F(NoticesTest, TwoNoticesAtOnceHoldTheGameUntilBothAreDismissed) {
  game.Tap("Play");
  shared.yearPassed.Raise();
  shared.captureStarted.Raise();
  game.Tap("Dismiss");
  EXPECT_TRUE(shared.paused.Value());
  game.Tap("Dismiss");
  EXPECT_FALSE(shared.paused.Value());
  EXPECT_TRUE(game.CanTap("Upgrades"));
}

// The days left come from the pace in the tuning and the gauge as it stands, as when a game in the hunt is
// continued, and follow a change of language.
TEST_F(NoticesTest, TheWarrantSaysHowManyDaysTheHuntHasLeft) {
  // The days are what is left of the gauge divided by the pace: 1 / 0.0015 is about 667, 1 / 0.01
  // is 100, and 0.5 / 0.01 is 50.
  const struct {
    float pace;
    float progress;
    const char* length;
  } cases[] = {{0.0015F, 0, "about 667 days"}, {0.01F, 0, "about 100 days"}, {0.01F, 0.5F, "about 50 days"}};
  for (const auto& [pace, progress, length] : cases) {
    shared.captureIncreasePerTick.Set(pace);
    shared.captureProgress.Set(progress);
    shared.captureStarted.Raise();
    game.Wait(1);
    EXPECT_TRUE(game.Sees(length)) << length;
    game.Tap("Dismiss");
  }
  // The warrant is opened before the language changes, so its text has to be rewritten while it is
  // up. Pace and progress are still those of the last case, hence 50 days.
  shared.captureStarted.Raise();
  game.Find<LanguageManager>().SetLanguage(static_cast<int>(LanguageManager::Language::SPANISH));
  game.Wait(1);
  EXPECT_TRUE(game.Sees("unos 50 días"));
}

TEST_F(NoticesTest, TheFirstHintStaysUntilALaboratoryIsBuilt) {
  game.Tap("Play");
  EXPECT_TRUE(game.Sees("your first laboratory"));
  // No frame is run before the next check, so the hint has to go as part of building the
  // laboratory.
  region.AddLaboratory();
  EXPECT_FALSE(game.Sees("your first laboratory"));
}

// Amounts below 10,000 are written out in full, larger ones with four digits and a k or M.
// Rounding can carry into the next unit: 999,949 gives 999,9k, but 999,950 would round to 1000k
// and becomes 1M. There is no unit above M, so 1e10 reads 10000M, and minus zero loses its sign.
TEST(EndScreenTest, MoneyIsShortenedToFourDigits) {
  const Figures spanish(core::Culture::SpanishES());
  const std::pair<float, std::string_view> rows[] = {
      {-0.0F, "0"},       {-3400, "-3.400"},    {9999.6F, "10.000"}, {10'000, "10k"},
      {12'345, "12,35k"}, {250'000, "250k"},    {999'949, "999,9k"}, {999'950, "1M"},
      {1.5e6F, "1,5M"},   {123.5e6F, "123,5M"}, {2e9F, "2000M"},     {1e10F, "10000M"},
  };
  for (const auto& [amount, text] : rows) {
    EXPECT_EQ(EndScreenUI::FormatMoneyString(amount, spanish), text);
  }
  const Figures english(core::Culture::EnglishUS());
  for (const auto& [amount, text] :
       {std::pair{-3400.0F, "-3,400"}, {12'345, "12.35k"}, {2.384e6F, "2.384M"}}) {
    EXPECT_EQ(EndScreenUI::FormatMoneyString(amount, english), text);
  }
}

// However tall the screen, the ending's poster shows whole across, so no figure at its edge is cut, and the
// last page keeps its 16:9 height in the middle.
TEST(EndScreenTest, ThePosterShowsWholeAcrossAndThePageKeepsItsHeightOnEveryShape) {
  // The shapes run from 20:9 through 16:9 and 16:10 to 4:3.
  for (const core::Vec2& size : {core::Vec2{1920, 1080}, {2400, 1080}, {1920, 1200}, {1440, 1080}}) {
    tests::TestGame game({.size = size});
    game.Shared().loseEvent.Raise();
    game.Wait(2);
    engine::Object& layer = *game.Top().Find("End Screen Layer");
    const core::Rect screen = layer.WorldRect();
    const core::Rect box = layer.Find("Backdrop")->GetAllBelow<engine::Image>().front()->Owner().WorldRect();
    const auto& ending = game.Find<EndScreenUI>();
    for (const engine::Picture poster : {ending.victoryBackgroundSprite, ending.loyaltyDefeatBackgroundSprite,
                                         ending.captureDefeatBackgroundSprite}) {
      const core::Vec2 drawn = game.Runtime().services.Get<engine::PictureReader>().SizeOf(poster);
      // The larger factor fills the box both ways, so the poster is whole across only if the width
      // decides it. A picture of 1000 by 500 in a box of 2000 by 1200 has factors 2 and 2.4; at
      // 2.4 it would be 2400 wide and lose 400 at the sides.
      const float scale = std::max(box.Width() / drawn.x, box.Height() / drawn.y);
      EXPECT_NEAR(drawn.x * scale, box.Width(), 1) << size.x << "x" << size.y;
    }

    const core::Rect page = layer.Find("Last Page")->WorldRect();
    EXPECT_NEAR(page.Height(), 984, 1) << size.x << "x" << size.y;
    EXPECT_NEAR(page.Center().y, screen.Center().y, 1) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace game
