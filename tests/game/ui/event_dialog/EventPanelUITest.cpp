/*
 * Opens event dialogs and follows them from the first tap to the closing of the panel. EventWith
 * gives a library event chosen effects, Open raises the shared event that shows it, and Answer
 * taps a response twice: the first tap predicts, the second applies. Tests watch the shared values
 * for money, predictions, pause and navigation to see what came of it. Events are edited in place
 * in the library, so a test has to set the responses and region it depends on.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/ui/ScrollView.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/state/Languages.hpp"
#include "game/state/Navigation.hpp"
#include "game/ui/event_dialog/EventPanelUI.hpp"
#include "game/ui/event_dialog/EventPredictionUI.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

struct EventPanelUITest : testing::Test {
  using enum ChairmanEvent::Parameter;

  // A shipped event, so that it has its texts, with these effects in place of its own.
  static ChairmanEvent& EventWith(const std::vector<std::vector<ResponseEffect>>& responses) {
    // This is the library's own object, not a copy. A second call returns the same event and
    // replaces the responses set by the first.
    ChairmanEvent& event = *EventLibrary::Events().front();
    event.responses.clear();
    for (const auto& effects : responses) {
      event.responses.push_back({"", effects});
    }
    return event;
  }

  static ChairmanEvent& In(std::string_view region, ChairmanEvent& event) {
    event.targetRegion = GameManager::FindRegionByName(region);
    return event;
  }

  void Open(ChairmanEvent& event) {
    shared.openEventCanvas.Raise(In("Andes", event));
    game.Wait(1);
  }

  void Answer(std::string_view response) {
    game.Tap(response);
    game.Tap(response);
  }

  void ExpectAllTextsFit() const {
    for (engine::Text* text : panel.Owner().GetAllBelow<engine::Text>()) {
      EXPECT_FALSE(text->Layout().overflows) << text->Value();
      // A text inside a scroll view must fit without scrolling, so a range above 0 counts as a
      // failure; a text with no scroll view above it needs only its own layout to fit.
      const auto* scroll = text->Owner().GetAbove<engine::ScrollView>();
      EXPECT_TRUE(scroll == nullptr || scroll->Range() <= 0) << text->Value();
    }
  }

  // Members are constructed in this order, so the log is already listening while the game starts
  // up and until it has been torn down.
  tests::LogRecorder log;
  tests::TestGame game;
  Shared& shared = game.Shared();
  EventPanelUI& panel = game.Find<EventPanelUI>();
};

TEST_F(EventPanelUITest, OneTapPredictsAndOnlyASecondOnTheSameResponseApplies) {
  shared.currentMoney.Set(0);
  shared.eventMoneyProfitMult.Set(2);
  // The second response adds up to 300 + 50 = 350, which the multiplier of 2 turns into 700.
  Open(EventWith({{{MONEY, -700}}, {{MONEY, 300}, {MONEY, 50}}}));
  EXPECT_FALSE(game.CanTap("Response 3"));

  game.Tap("Response 1");
  // A tap on another response moves the prediction there and does not count as the confirming
  // second tap, so the money stays at 0.
  game.Tap("Response 2");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("+700$"));
  EXPECT_EQ(shared.currentMoney.Value(), 0);

  game.Tap("Response 2");
  EXPECT_EQ(shared.currentMoney.Value(), 700);
  EXPECT_FALSE(panel.Owner().IsShown());
}

// The way back to the gameplay level is where an advert may show, so it must not fall between the two taps.
TEST_F(EventPanelUITest, TheDialogLeavesTheEventLevelOnlyWhenItCloses) {
  Open(EventWith({{{MONEY, 300}}}));
  EXPECT_EQ(shared.navigationRoute.Value(), navigation::event);
  game.Tap("Response 1");
  EXPECT_EQ(shared.navigationRoute.Value(), navigation::event);
  game.Tap("Response 1");
  EXPECT_EQ(shared.navigationRoute.Value(), navigation::gameplay);
}

TEST_F(EventPanelUITest, EachKindWithACounterPredictsOnItsOwn) {
  const std::pair<ChairmanEvent::Parameter, FloatEvent Shared::*> predicted[] = {
      {MONEY, &Shared::moneyPrediction},
      {LOYALTY, &Shared::loyaltyPrediction},
      {CONTROL, &Shared::controlPrediction},
      {DEMAND, &Shared::demandPrediction},
      {SEVERITY_POLICE, &Shared::policeSeverityPrediction},
      {SEVERITY_CARTEL, &Shared::cartelSeverityPrediction},
      {AFFINITY_MOBSTER, &Shared::affinityMobsterPrediction},
      {AFFINITY_SCHEMER, &Shared::affinitySchemerPrediction},
      {AFFINITY_SUBTERFUGE, &Shared::affinitySubterfugePrediction},
  };
  std::map<FloatEvent*, float> raised;
  std::vector<core::Subscription> listening;
  for (const auto& [kind, prediction] : predicted) {
    FloatEvent& event = shared.*prediction;
    listening.push_back(event.Subscribe([&raised, &event](float value) { raised[&event] = value; }));
  }
  auto& predictions = game.Find<EventPredictionUI>();
  for (const auto& [kind, prediction] : predicted) {
    raised.clear();
    // Effects of the same kind are summed, -0.5 + 9 = 8.5, while DESTROY_LAB has no counter to
    // show it.
    predictions.UpdatePredictionsUI({"", {{DESTROY_LAB, 1}, {kind, -0.5F}, {kind, 9}}});
    for (const auto& [other, otherPrediction] : predicted) {
      // The map is emptied before each update, and at() throws for a missing key, so the other
      // counters must be raised with 0 and not merely left alone.
      EXPECT_EQ(raised.at(&(shared.*otherPrediction)), other == kind ? 8.5F : 0) << static_cast<int>(kind);
    }
  }
}

TEST_F(EventPanelUITest, TheFirstResponseIsOfferedOnlyWhenAllAreRefused) {
  const std::vector<ResponseEffect> tooDear{{AFFINITY_MOBSTER, -50}};
  Open(EventWith({tooDear, tooDear, {}}));
  EXPECT_FALSE(game.CanTap("Response 1"));
  EXPECT_TRUE(game.Sees("You cannot afford this"));
  Answer("Response 3");

  // With nothing affordable, the first response is still offered; otherwise the dialog could not
  // be answered and the game would stay stopped.
  Open(EventWith({tooDear, tooDear, tooDear}));
  EXPECT_FALSE(game.CanTap("Response 2"));
  Answer("Response 1");
  EXPECT_FALSE(panel.Owner().IsShown());
}

TEST_F(EventPanelUITest, APassiveEffectShowsTheDirectionOfItsChange) {
  const auto passives = PassiveEffectLibrary::Load(Ui(game.Top()).Service<engine::Resources>());
  // The effect's value is the passive's position in indexedEffects, counted from 0. It is a float
  // because effect values are floats.
  for (float index = 0; const PassiveEffectData& passive : passives.indexedEffects) {
    panel.DisplayEvent(In("Andes", EventWith({{{PASSIVE_EFFECT, index++}}})));
    EXPECT_EQ(panel.Owner().Find("Effect")->GetAllBelow<engine::Text>().at(0)->Value(),
              passive.effectValue > 0 ? "+" : "\u2212");
  }
}

TEST_F(EventPanelUITest, AFollowUpWaitsItsTurnAndTheGameRunsAfterTheLastAnswer) {
  // The cast is unchecked, so the last event in the library has to be a chain event.
  auto& chain = static_cast<ChairmanChainEvent&>(*EventLibrary::Events().back());
  const ChairmanEvent& followUp = EventLibrary::FollowUps().front();
  chain.chainedEvents = {{.event_title = followUp.event_title, .poolChance = 1, .targetRegion = {}}};
  game.Tap("Play");
  Open(chain);
  // The event's region changes while its dialog is open. The follow-up must still appear in the
  // Andes, the region the dialog was opened with.
  In("Urals", chain);
  Answer("Response 1");

  Open(EventWith({{}}));
  // The long tick comes while another dialog is open, so the follow-up has to wait until that one
  // is answered.
  shared.longTickEvent.Raise();
  EXPECT_FALSE(game.Sees(followUp.event_title));
  Answer("Response 1");
  game.Wait(1);
  EXPECT_TRUE(game.Sees(followUp.event_title));
  EXPECT_EQ(followUp.targetRegion->RegionName(), "Andes");
  EXPECT_TRUE(shared.paused.Value());

  Answer("Response 1");
  game.Ticks(2);
}

TEST_F(EventPanelUITest, AnEventDisplayedDirectlyStopsTheGameUntilItIsAnswered) {
  game.Tap("Play");
  panel.DisplayEvent(In("Andes", EventWith({{}})));
  EXPECT_TRUE(shared.paused.Value());
  Answer("Response 1");
  game.Ticks(2);
}

TEST_F(EventPanelUITest, ADiscardLeavesTheHudAsItWasAndReleasesNothingElse) {
  const Object& hud = *game.Top().Find("HUD Layer");
  // Records the world position and active state of the graphics under the HUD's first child, so
  // that a counter left moved or visible shows up as a difference.
  const auto hudState = [&] {
    std::vector<std::pair<Vec2, bool>> state;
    for (const engine::Graphic* graphic : hud.Children().front()->GetAllBelow<engine::Graphic>()) {
      state.emplace_back(graphic->Owner().WorldPosition(), graphic->IsActive());
    }
    return state;
  };
  const auto before = hudState();
  Open(EventWith({{{MONEY, 300}, {LOYALTY, -0.1F}, {AFFINITY_SCHEMER, 1}}}));
  game.Tap("Response 1");
  shared.discardEvent.Raise();
  game.Wait(1);
  EXPECT_EQ(hudState(), before);

  game.Tap("Play");
  // The pause now belongs to the route canvas. A discard with no event open must not release it.
  shared.openRouteCanvas.Raise();
  shared.discardEvent.Raise();
  EXPECT_TRUE(shared.paused.Value());
}

TEST_F(EventPanelUITest, EveryShippedEventFitsInEveryLanguage) {
  // The list is a copy, so adding the addresses of follow-ups and dated events leaves the
  // library's own list as it was.
  std::vector<ChairmanEvent*> events = EventLibrary::Events();
  for (ChairmanEvent& event : EventLibrary::FollowUps()) {
    events.push_back(&event);
  }
  for (ChairmanEvent& event : EventLibrary::DatedEvents()) {
    events.push_back(&event);
  }
  const std::vector<Region*> regions = GameManager::GetAllRegions();
  for (std::size_t index = 0; index < events.size(); ++index) {
    // Regions are dealt out in turn and start over when they run out, which varies the region
    // names in the texts.
    events[index]->targetRegion = regions[index % regions.size()];
    panel.DisplayEvent(*events[index]);
    for (const engine::Terms::Language& language : Languages()) {
      // The language changes while the event is on display, and the frame after it lets the texts
      // be laid out again before they are measured.
      Ui(game.Top()).Service<engine::Terms>().SetLanguage(language.name);
      game.Frame();
      ExpectAllTextsFit();
    }
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace game
