/*
 * Carries out the actions of the tutorial's stages by writing shared variables, opening the event
 * panel or steering the tutorial runner and the overlay. Lessons can interrupt each other:
 * SetMoneyForTutorial may start a top-up tutorial in place of the running one, and ResumeTutorial
 * later finds the way back from the runner's record of tutorials seen.
 */
#include "game/app/tutorial/TutorialManager.hpp"

#include <algorithm>
#include <limits>

#include "core/Log.hpp"
#include "core/Strings.hpp"
#include "engine/services/Terms.hpp"
#include "game/events/EventManager.hpp"
#include "game/world/GameManager.hpp"

namespace game {
namespace {

struct ResumePoint {
  const char* tutorial;
  std::size_t stage;
};

constexpr ResumePoint beforeUpgrade{"Tutorial Reroute", 1};
constexpr ResumePoint beforeRerouting{"Tutorial Reroute 3", 3};

ChairmanEvent* FindEventByTitle(std::string_view title) {
  const EventList& events = EventManager::GetEvents();
  const auto event = std::ranges::find(events, title, &ChairmanEvent::event_title);
  return event != events.end() ? *event : nullptr;
}

}  // namespace

void TutorialManager::DisplayEventByName(const std::string& eventAndRegion) {
  const std::vector<std::string_view> names = core::Split(eventAndRegion, '_');
  // Without a "_" there is no second name, so the region stays null and the error below is logged.
  // Anything after a second "_" is ignored.
  Region* region = names.size() > 1 ? GameManager::FindRegionByName(names[1]) : nullptr;
  ChairmanEvent* event = region != nullptr ? FindEventByTitle(names[0]) : nullptr;
  if (event == nullptr) {
    core::LogError("[TutorialManager] '{}' does not name an event and a region", eventAndRegion);
    return;
  }
  event->targetRegion = region;
  eventPanelUI.DisplayEvent(*event);
}

void TutorialManager::SetMoneyForTutorial(int amount) {
  if (currentMoney.Value() < static_cast<float>(amount)) {
    currentMoney.Set(static_cast<float>(amount));
    // The first shortage picks the first text and later ones the second. If that text has been
    // seen before, the money is still raised, but the running tutorial simply moves on.
    const char* topUp = routesNotOptimizedCounter++ == 0 ? "Tutorial Set Money 1" : "Tutorial Set Money 2";
    if (!tutorialRunner.prefs.Contains(topUp)) {
      tutorialRunner.ShowTutorial(topUp);
      return;
    }
  }
  tutorialOverlayManager.NextStage();
}

void TutorialManager::ResumeTutorial() {
  const ResumePoint& point =
      tutorialRunner.prefs.Contains(beforeRerouting.tutorial) ? beforeRerouting : beforeUpgrade;
  // RepeatTutorial is needed because ShowTutorial would skip a lesson already on record. It must
  // come before GoToStage, as it starts the lesson from its beginning.
  tutorialRunner.RepeatTutorial(point.tutorial);
  tutorialOverlayManager.GoToStage(point.stage);
}

void TutorialManager::SkipToYearEnd() {
  constexpr int december = 12;
  currentDay.Set(1);
  currentMonth.Set(december);
}

// Like every first step, this comes after the reset for a new game.
void TutorialManager::OnStart() {
  currentMoney.Set(static_cast<float>(startingMoney));
  loyaltyLoss.Set(loyaltyLossSpeed);
  // No event is drawn, or announced, in the middle of a lesson.
  longTickInterval.Set(std::numeric_limits<int>::max());
  patronName.Set(Service<engine::Terms>().Translate("TUTORIAL_PATRON_NAME"));
}

}  // namespace game
