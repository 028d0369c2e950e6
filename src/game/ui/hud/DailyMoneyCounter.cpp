/*
 * Shows the daily gain, or the one-off change that a selected response predicts. The panel hides
 * when an event opens, returns for a nonzero prediction, and comes back with the daily figure when
 * the event closes.
 */
#include "game/ui/hud/DailyMoneyCounter.hpp"

#include "game/state/Figures.hpp"

namespace game {

void DailyMoneyCounter::ShowPanel() {
  // The tween runs forward to hide, so backwards shows.
  displayTween.PlayBackwards();
  UpdateText(dailyGain.Value());
}

void DailyMoneyCounter::HidePanel() {
  displayTween.PlayForward();
}

void DailyMoneyCounter::OnStart() {
  Watch(dailyGain, &DailyMoneyCounter::UpdateText);
  Listen(moneyPrediction, &DailyMoneyCounter::UpdateTextPrediction);
  Listen(eventOpen.changed, [this] { eventOpen.Value() ? HidePanel() : ShowPanel(); });
  Listen(terms.languageChanged, &DailyMoneyCounter::Localize);
}

void DailyMoneyCounter::UpdateText(float value) {
  label.Set((value >= 0 ? "+" : "") + Figures(terms).FlooredWhole(value) + " $/" +
            terms.Translate("MONEY_GAIN_DAY"));
  label.color = value >= 0 ? palette::cream : palette::debt;
  predicting = false;
}

void DailyMoneyCounter::UpdateTextPrediction(float change) {
  if (change == 0) {
    HidePanel();
    return;
  }
  // Must come first, since it writes the daily gain and clears `predicting`, both of which are
  // replaced below.
  ShowPanel();
  label.Set((change > 0 ? "+" : "") + Figures(terms).FlooredWhole(change) + "$");
  label.color = change > 0 ? predictedPositiveColor : predictedNegativeColor;
  predicting = true;
}

void DailyMoneyCounter::Localize() {
  if (!predicting) {
    UpdateText(dailyGain.Value());
  }
}

}  // namespace game
