#pragma once

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Figures.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// The last page of the ledger: how the game ended, and its statistics as they stood at that moment.
class EndScreenUI final : public GameComponent {
 public:
  struct Statistics {
    engine::Text& playTimeText;
    engine::Text& totalMoneyGainedText;
    engine::Text& maxDebtReachedText;
    engine::Text& totalLabsBuiltText;
    engine::Text& totalRoutesBuiltText;
    engine::Text& totalUpgradesPurchasedText;
    engine::Text& captureProgressText;
    engine::Text& notorietyProgressText;
    engine::Text& totalRegionsSecuredText;  // The average control of the world.
  };

  struct View {
    Object& background;
    Object& hideableUI;
    engine::Text& titleText;
    engine::Text& subtitleText;
    engine::Image& backgroundImage;
    engine::Text& worldCaption;
    Statistics statistics;
  };

  EndScreenUI(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  engine::Picture victoryBackgroundSprite;
  engine::Picture loyaltyDefeatBackgroundSprite;
  engine::Picture captureDefeatBackgroundSprite;

  // Whole up to 9,999, then at most four digits and a letter: "12.5k", "2000M" in English.
  static std::string FormatMoneyString(float value, const Figures& figures);

  void Victory();
  void Defeat();

  // Takes the screen away from over the map, or brings it back.
  void OnWorldButtonPressed();
  void OnRestartButtonPressed();

 private:
  void Show(std::string titleKey, std::string subtitleKey, engine::Picture picture);
  void WriteStatistics() const;

  FloatVariable& playTime = shared.playTime;
  FloatVariable& totalMoneyGained = shared.totalMoneyGained;
  FloatVariable& maxDebtReached = shared.maxDebtReached;
  IntVariable& totalLabsBuilt = shared.totalLabCount;
  IntVariable& totalRoutesBuilt = shared.totalRoutesCount;
  IntVariable& totalUpgradesPurchased = shared.upgradesPurchasedCount;
  FloatVariable& captureProgress = shared.captureProgress;
  FloatVariable& notorietyProgress = shared.notorietyProgress;
  RegionVariable& selectedRegion = shared.selectedRegion;
  BoolVariable& shouldLoadGame = shared.shouldLoadGame;
  VoidEvent& restartEvent = shared.restartEvent;

  View view;
  bool screenHidden = false;
};

}  // namespace game
