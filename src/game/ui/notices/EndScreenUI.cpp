/*
 * Fills the last page and shows it. `Victory` and `Defeat` choose the words and the picture, and
 * both go through `Show`, which writes the statistics from the shared variables before it
 * activates the page. Nothing here follows those variables afterwards, so the figures stay as they
 * were at that moment.
 */
#include "game/ui/notices/EndScreenUI.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr double thousand = 1e3;
constexpr double million = 1e6;

// From the first amount of five digits, and from the first that would round to "1000k".
constexpr double leastInThousands = 10'000;
constexpr double leastInMillions = 999'950;

// Spends the four digits on the whole part first and leaves the rest for decimals. 12,500 in
// thousands is 12.5, with two whole digits and up to two decimals; 2,000,000,000 in millions is
// 2000, with none. Below one unit, as with 999,950 in millions, the leading 0 counts as a digit.
std::string FourDigitText(double amount, double unit, const Figures& figures) {
  constexpr int digitsShown = 4;
  const double units = amount / unit;
  const int wholeDigits = units < 1 ? 1 : static_cast<int>(std::log10(units)) + 1;
  return figures.Trimmed(units, std::max(digitsShown - wholeDigits, 0));
}

std::string PlayTimeText(float seconds) {
  // Seconds are dropped, not rounded: 3,725 of them give 62 minutes, shown as "1h, 2min".
  const int minutes = core::TruncateToInt(seconds / 60);
  return fmt::format("{}h, {}min", minutes / 60, minutes % 60);
}

std::string ProgressText(float progress, const Figures& figures) {
  // Progress past 1 still reads as 100%.
  return figures.Trimmed(std::min(progress * 100, 100.0F), 1) + "%";
}

float AverageControl() {
  const std::vector<Region*> regions = GameManager::GetAllRegions();
  float sum = 0;
  for (const Region* region : regions) {
    // Each region weighs the same in the average, whatever its size.
    sum += region->control;
  }
  return regions.empty() ? 0 : sum / static_cast<float>(regions.size());
}

}  // namespace

std::string EndScreenUI::FormatMoneyString(float value, const Figures& figures) {
  const std::string sign = value < 0 ? "-" : "";
  // The size alone picks the unit, so in English -12,500 becomes "-12.5k".
  const double amount = std::abs(value);
  if (amount >= leastInMillions) {
    return sign + FourDigitText(amount, million, figures) + "M";
  }
  if (amount >= leastInThousands) {
    return sign + FourDigitText(amount, thousand, figures) + "k";
  }
  return sign + figures.Whole(amount);
}

void EndScreenUI::Victory() {
  Show("ENDSCREEN_VICTORY", "ENDSCREEN_VICTORY_DESC", victoryBackgroundSprite);
}

void EndScreenUI::Defeat() {
  // A defeat before capture is complete is put down to loyalty.
  if (captureProgress.Value() >= 1) {
    Show("ENDSCREEN_DEFEAT", "ENDSCREEN_DEFEAT_DESC_NOTORIETY", captureDefeatBackgroundSprite);
  } else {
    Show("ENDSCREEN_DEFEAT", "ENDSCREEN_DEFEAT_DESC_LOYALTY", loyaltyDefeatBackgroundSprite);
  }
}

void EndScreenUI::OnWorldButtonPressed() {
  screenHidden = !screenHidden;
  view.background.SetActive(!screenHidden);
  view.hideableUI.SetActive(!screenHidden);
  // The caption names what the next press will do.
  view.worldCaption.SetTerm(screenHidden ? "ENDSCREEN_VIEW_RESULT" : "ENDSCREEN_VIEW_WORLD");
}

void EndScreenUI::OnRestartButtonPressed() {
  // A game that was continued would otherwise load its save again.
  shouldLoadGame.Set(false);
  restartEvent.Raise();
}

void EndScreenUI::Show(std::string titleKey, std::string subtitleKey, engine::Picture picture) {
  selectedRegion.Set(nullptr);
  view.titleText.SetTerm(std::move(titleKey));
  view.subtitleText.SetTerm(std::move(subtitleKey));
  view.backgroundImage.picture = picture;
  WriteStatistics();
  Owner().SetActive(true);
}

void EndScreenUI::WriteStatistics() const {
  const Statistics& page = view.statistics;
  const Figures figures(terms);
  page.playTimeText.Set(PlayTimeText(playTime.Value()));
  page.totalMoneyGainedText.Set(FormatMoneyString(totalMoneyGained.Value(), figures));
  page.maxDebtReachedText.Set("-" + FormatMoneyString(-maxDebtReached.Value(), figures));
  page.totalLabsBuiltText.Set(std::to_string(totalLabsBuilt.Value()));
  page.totalRoutesBuiltText.Set(std::to_string(totalRoutesBuilt.Value()));
  page.totalUpgradesPurchasedText.Set(std::to_string(totalUpgradesPurchased.Value()));
  page.captureProgressText.Set(ProgressText(captureProgress.Value(), figures));
  page.notorietyProgressText.Set(ProgressText(notorietyProgress.Value(), figures));
  // Control is a share, so an average of 0.425 reads as 42.5%.
  page.totalRegionsSecuredText.Set(figures.Fixed(AverageControl() * 100, 1) + "%");
}

}  // namespace game
