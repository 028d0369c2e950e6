#pragma once

#include <string>

#include "engine/overlay/OverlayManager.hpp"
#include "game/app/tutorial/TutorialRunner.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/event_dialog/EventPanelUI.hpp"

namespace game {

// Sets up the practice game, and does to it what the tutorials' stages ask.
class TutorialManager final : public GameComponent {
 public:
  TutorialManager(Object& owner, EventPanelUI& eventPanelUI, TutorialRunner& tutorialRunner,
                  engine::OverlayManager& tutorialOverlayManager)
      : GameComponent(owner),
        eventPanelUI(eventPanelUI),
        tutorialRunner(tutorialRunner),
        tutorialOverlayManager(tutorialOverlayManager) {}

  int startingMoney = 0;
  float loyaltyLossSpeed = 0;

  // Takes an event's title and a region's name, joined by "_".
  void DisplayEventByName(const std::string& eventAndRegion);
  void AddMoney(int amount) { currentMoney.Add(static_cast<float>(amount)); }
  // Makes the money up to `amount`, with a tutorial that says so; with no need for one, the running tutorial
  // moves on.
  void SetMoneyForTutorial(int amount);
  void SetPersonality(int personalityID) { personality.Set(personalityID); }
  // Goes back to the stage after the top-up that interrupted the rerouting lesson.
  void ResumeTutorial();
  void SkipToYearEnd();

 private:
  void OnStart() override;

  FloatVariable& currentMoney = shared.currentMoney;
  FloatVariable& loyaltyLoss = shared.loyaltyLossMultiplier;
  IntVariable& personality = shared.selectedPersonality;
  StringVariable& patronName = shared.patronName;
  IntVariable& longTickInterval = shared.longTickInterval;
  IntVariable& currentDay = shared.currentDay;
  IntVariable& currentMonth = shared.currentMonth;

  EventPanelUI& eventPanelUI;
  TutorialRunner& tutorialRunner;
  engine::OverlayManager& tutorialOverlayManager;
  int routesNotOptimizedCounter = 0;
};

}  // namespace game
