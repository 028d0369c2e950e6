/*
 * Builds the top bar with the money, news ticker, date, time buttons and settings, plus the daily
 * gain tab that hangs below it. The returned TopBar holds the handles that other builders and the
 * scene need. The time buttons do nothing to the clock until Control connects them to a
 * TimeManager. Other buttons can join the time lock through lockedWithTime, as the bottom bar's
 * do.
 */
#include "game/scenes/hud/TopBar.hpp"

#include "game/scenes/hud/Counters.hpp"
#include "game/ui/hud/DailyMoneyCounter.hpp"
#include "game/ui/notices/NewsInitialHintUI.hpp"
#include "game/ui/notices/NewsPanelUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

ButtonUi TopBarButton(Ui bar, std::string name, std::string_view icon, float right) {
  return bar.Button(std::move(name), place::TopRight(right, 8, metric::touch, metric::touch)).WithIcon(icon);
}

void BuildDailyGain(Ui hud) {
  constexpr float height = 54;
  const Ui tab = hud.Group("Daily Gain", place::TopLeft(0, metric::barHeight, 352, height));
  tab.Add<SlantedShape>(palette::panel, 0, 13);
  // Slides the tab up by exactly its own height, which takes it from just below the bar to wholly
  // behind it.
  auto& tuckAway = tab.Add<engine::TweenAnimation>(engine::TweenAnimation::Slide(tab, {}, {0, height}));
  tab.Label(place::Fill(100, 0, 12, 0), type::strong).Owner().Add<DailyMoneyCounter>(tuckAway);
}

engine::Text& BuildHeadline(Ui window) {
  auto& headline = window.Label(place::LeftEdge(0, 0), type::strong.In(palette::ink));
  // The diamond is a child of the headline, so it travels with the text. It ends 23 before the
  // first letter.
  Ui(headline.Owner()).Icon("diamond", place::Left(-41, 0, 18, 18), palette::red);
  return headline;
}

Ui TickerTape(Ui parent, std::string name, const Placement& placement, Color color) {
  constexpr float lean = 14;
  const Ui tape = parent.Group(std::move(name), placement);
  tape.Add<SlantedShape>(color, lean, lean);
  return tape;
}

void BuildTicker(Ui bar) {
  constexpr float mastheadWidth = 108;
  // The right inset of 697 clears the date, which reaches 468 + 210 = 678 from the right edge.
  const Ui tape = TickerTape(bar, "Ticker", place::TopEdge(28, 56, 408, 697), palette::paper);
  TickerTape(tape, "Masthead", place::LeftEdge(0, mastheadWidth), palette::blood)
      .Term("HUD_NEWS", place::Fill(12, 0, 12, 0), type::smallLabel.Centered());
  const Ui window = tape.Group("News", place::Fill(mastheadWidth + 12, 0, 16, 0));
  // Clips the headlines to the window, so they cannot run over the masthead.
  window.Add<engine::Mask>();
  auto& headline = BuildHeadline(window);
  // The news panel gets two headlines that are built alike, both inside the masked window.
  window.Add<NewsPanelUI>(headline, BuildHeadline(window));

  // Made last and as large as the tape, so it covers the masthead and the headlines.
  const Ui hint = TickerTape(tape, "Hint", place::Fill(), palette::brass);
  hint.Add<NewsInitialHintUI>(
      hint.Label(place::Fill(16, 0, 16, 0), type::strong.In(palette::ink).Centered()));
}

TimeButtonsUi BuildTimePanel(Ui bar) {
  auto& date = bar.Label(place::TopRight(468, 8, 210, metric::touch), type::button.RightAligned());
  date.Owner().name = "Date";
  // The buttons stand 102 apart, counted from the right edge, with settings at 24 beyond them.
  const ButtonUi pause = TopBarButton(bar, "Pause", "pause", 348);
  const ButtonUi play = TopBarButton(bar, "Play", "play", 246);
  const ButtonUi fast = TopBarButton(bar, "Fast", "fast", 144);
  return {bar.Add<TimePanelUI>(date, pause, play, fast), pause, play, fast};
}

}  // namespace

void TimeButtonsUi::Control(TimeManager& time) const {
  pause.OnTap(time, &TimeManager::Pause);
  play.OnTap(time, &TimeManager::SetTimeNormal);
  fast.OnTap(time, &TimeManager::SetTimeFast);
}

TopBar BuildTopBar(Ui hud) {
  // The tab goes in before the bar so that the bar is drawn over it and can hide it.
  BuildDailyGain(hud);
  const Ui bar = hud.Plate("Top Bar", place::TopEdge(0, metric::barHeight), palette::ink);
  BuildMoneyPlate(bar);
  const TimeButtonsUi time = BuildTimePanel(bar);
  // The lock takes its two signals from the time panel, so that panel has to exist by now.
  auto& lockedWithTime = bar.Add<TimeControlUI>(time.panel.controlsLocked, time.panel.controlsFreed);
  BuildTicker(bar);
  bar.Line(place::BottomEdge(0, 2), palette::trim);
  return {bar, TopBarButton(bar, "Settings", "settings", 24), time, lockedWithTime};
}

}  // namespace game
