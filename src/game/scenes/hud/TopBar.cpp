#include "game/scenes/hud/TopBar.hpp"

#include "game/ui/hud/TimePanelUI.hpp"

namespace game {
namespace {

ButtonUi TopBarButton(Ui bar, std::string name, std::string_view icon, float right) {
  return bar.Button(std::move(name), place::TopRight(right, 8, metric::touch, metric::touch)).WithIcon(icon);
}

void BuildTimePanel(Ui bar) {
  auto& date = bar.Label(place::TopRight(468, 8, 210, metric::touch), type::button.RightAligned());
  const ButtonUi pause = TopBarButton(bar, "Pause", "pause", 348);
  const ButtonUi play = TopBarButton(bar, "Play", "play", 246);
  const ButtonUi fast = TopBarButton(bar, "Fast", "fast", 144);

  auto& panel = bar.Add<TimePanelUI>(date, pause, play, fast);
  auto& time = bar.Add<TimeManager>(panel);
  bar.Add<GameDateDisplay>(panel);
  pause.OnTap(time, &TimeManager::Pause);
  play.OnTap(time, &TimeManager::SetTimeNormal);
  fast.OnTap(time, &TimeManager::SetTimeFast);
}

}  // namespace

TopBar BuildTopBar(Ui hud) {
  const Ui bar = hud.Plate("Top Bar", place::TopEdge(0, metric::barHeight), palette::ink);
  BuildTimePanel(bar);
  bar.Line(place::BottomEdge(0, 2), palette::trim);
  return {bar, TopBarButton(bar, "Settings", "settings", 24)};
}

}  // namespace game
