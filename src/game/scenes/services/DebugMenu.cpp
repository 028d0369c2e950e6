/*
 * Builds a menu of debug features and a separate frame-rate panel below it. Each feature is a
 * component on the debug layer, and ListDebugFeature gives it a row with its key, its name and a
 * check box. The feature keeps a pointer to the toggle of its row, through which it can show its
 * state.
 */
#include "game/scenes/services/DebugMenu.hpp"

#include "game/app/debug/DebugFeatures.hpp"
#include "game/app/debug/FrameRateMonitor.hpp"

namespace game {
namespace {

constexpr float debugWidth = 560;
constexpr float debugTop = metric::barHeight + 24;
constexpr float debugRowHeight = 56;
// Holds the five rows: they start at 88 and end at 88 + 5 * 56 = 368, which leaves 24 below.
constexpr float debugMenuHeight = 392;
constexpr float debugGap = 16;

// Every layer in front of the map and the route being drawn on it, but for the bills: hiding either would let
// the player select another region under them.
constexpr std::uint32_t interfaceLayers =
    (~0U << static_cast<unsigned>(Layer::RegionPanel)) & ~(1U << static_cast<unsigned>(Layer::Confirm));

// Under the menu, clear of the region panel and its fold button.
Ui BuildFrameRateMonitor(Ui layer) {
  const Ui monitor =
      layer.Panel("Frame Rate Monitor",
                  place::TopLeft(24, debugTop + debugMenuHeight + debugGap, debugWidth, 72), palette::ink);
  // Starts hidden. DebugFrameRateMonitor receives this panel when the menu is built.
  monitor->SetActive(false);
  monitor.Add<FrameRateMonitor>(monitor.Label(place::Fill(8), type::strong.In(palette::gain).Centered()));
  return monitor;
}

void ListDebugFeature(Ui menu, float line, std::string_view key, DebugFeature& feature) {
  const Ui row = menu.Group("Debug Row", place::TopEdge(88 + line * debugRowHeight, debugRowHeight,
                                                        metric::padding, metric::padding));
  row.Label(place::LeftEdge(0, 56), type::label.In(palette::brass)).Set(feature.Key());
  // The insets keep the name clear of its neighbours: the key ends at 56, and the box takes the
  // last 40 on the right.
  row.Term(key, place::Fill(64, 0, 56, 0), type::line);
  const Ui box = row.Plate("Debug State", place::Right(0, 0, 40, 40), palette::track);
  feature.toggleUI = &box.Add<engine::Toggle>(box.Icon("check", place::Fill(4), palette::gain).Owner());
}

}  // namespace

void BuildDebugMenu(Ui services) {
  const Ui layer = services.OnLayer("Debug Layer", Layer::Debug);
  // The layer lies over the game, so it lets touches through to what is beneath.
  layer.Add<engine::CanvasGroup>().takesTouches = false;

  const Ui menu =
      layer.Panel("Debug Menu", place::TopLeft(24, debugTop, debugWidth, debugMenuHeight), palette::ink);
  menu.Add<engine::CanvasGroup>();
  menu.Add<DebugMenuManager>();
  menu.Term("DEBUG_TITLE", place::TopEdge(16, 64, metric::padding, metric::padding), type::button);

  auto& hideUi = layer.Add<DebugHideUI>();
  // One bit stands for each layer. Were RegionPanel 3, the shift would leave bits 0 to 2 clear,
  // and Confirm's bit is then taken out of the rest.
  hideUi.UILayers = interfaceLayers;
  ListDebugFeature(menu, 0, "DEBUG_HIDE_UI", hideUi);
  ListDebugFeature(menu, 1, "DEBUG_FRAME_RATE",
                   layer.Add<DebugFrameRateMonitor>(BuildFrameRateMonitor(layer)));
  ListDebugFeature(menu, 2, "DEBUG_RESTART", layer.Add<DebugRestartScene>());
  ListDebugFeature(menu, 3, "DEBUG_SLOW_TIME", layer.Add<DebugSlowTime>());
  ListDebugFeature(menu, 4, "DEBUG_MUTE_MUSIC", layer.Add<DebugDisableMusic>());
}

}  // namespace game
