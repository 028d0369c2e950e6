/*
 * Lays out the bottom bar from left to right: three gauges, the token counts, the laboratory count
 * and the upgrades button. The gauges and counters are bound to shared values in the catalogue
 * when they are built and follow them from then on. The tokens and the upgrades button raise
 * shared events instead of opening a screen themselves. Both buttons are also handed to the top
 * bar's time lock, so the top bar has to be built first.
 */
#include "game/scenes/hud/BottomBar.hpp"

#include "game/scenes/hud/Counters.hpp"
#include "game/ui/hud/ChairmanSlider.hpp"
#include "game/ui/hud/CurrentMaxCounterUI.hpp"
#include "game/ui/theme/BarUi.hpp"

namespace game {
namespace {

// A third of the row of gauges: an icon and a name over a bar.
class GaugeUi : public Ui {
 public:
  // The base makes the gauge's group first, then the members are set in the order they are
  // declared. The bar relies on this, as its initialiser already calls Group on that base.
  GaugeUi(Ui row, std::string name, int column, std::string_view icon, std::string_view key, Color color)
      : Ui(row.Group(std::move(name), Column(column))), color(color) {
    Icon(icon, place::TopLeft(0, 0, 40, 40), color);
    Term(key, place::TopEdge(0, 40, 48, gap), type::smallLabel);
  }

  // Each slider is laid over those before it.
  ChairmanSlider& AddSlider(FloatVariable& value, FloatEvent* prediction = nullptr) const {
    auto& slider = bar.AddSlider(color).Owner().Add<ChairmanSlider>(value, prediction);
    // Equal ends give a flat colour; a caller can replace the gradient on the returned slider.
    slider.barGradient = {color, color};
    return slider;
  }

 private:
  static constexpr float gap = 20;

  static Placement Column(int column) {
    const auto left = static_cast<float>(column);
    // Anchors are fractions of the row, so column 1 spans from 1/3 to 2/3 at whatever width the
    // row has.
    return {.anchorMin = {left / 3, 0}, .anchorMax = {(left + 1) / 3, 1}};
  }

  Color color;
  BarUi bar{Group("Bar Room", place::BottomEdge(0, BarUi::height, 3, gap)), "Bar", place::Fill()};
};

void BuildGauges(Ui row) {
  Shared& shared = row.Catalogue();

  const GaugeUi loyalty(row, "Loyalty Gauge", 0, "loyalty", "HUD_LOYALTY", palette::brass);
  // Two sliders follow the same value and prediction. The predictor goes in first and so lies
  // beneath the plain one, which is added next with its own gradient.
  loyalty.AddSlider(shared.loyalty, &shared.loyaltyPrediction).isPredictorSlider = true;
  loyalty.AddSlider(shared.loyalty, &shared.loyaltyPrediction).barGradient = {
      .low = palette::blood, .high = palette::brass, .from = 0.1F, .to = 0.2F};

  const GaugeUi notoriety(row, "Notoriety Gauge", 1, "notoriety", "HUD_NOTORIETY", palette::notoriety);
  notoriety.AddSlider(shared.notorietyProgress);

  const GaugeUi capture(row, "Capture Gauge", 2, "capture", "HUD_CAPTURE", palette::police);
  capture.AddSlider(shared.captureProgress);
  auto& dimmer = capture.Add<engine::CanvasGroup>();
  // The group dims the whole gauge, icon and name included, to half while there is no capture
  // progress.
  dimmer.Watch(shared.captureProgress, [&dimmer](float progress) { dimmer.alpha = progress > 0 ? 1 : 0.5F; });
}

// A tap on the tokens leads to the traits and upgrades that they are for.
engine::Button& BuildTokens(Ui bar) {
  const Ui tokens = BuildTokenCounters(bar, place::Right(374, 0, tokenCountersSize.x, tokenCountersSize.y));
  BuildTokenPredictors(tokens);
  // As wide as the row of tokens but with the height of a touch target, so the area to tap is not
  // tied to the height of the coins.
  const Ui shortcut =
      tokens.Group("Open Management", place::Center(0, 0, tokenCountersSize.x, metric::touch));
  shortcut.Add<engine::TouchArea>();
  auto& button = shortcut.Add<engine::Button>();
  button.Listen(button.clicked, [&shared = bar.Catalogue()] { shared.openManagementUpgradeCanvas.Raise(); });
  return button;
}

void BuildLaboratoryCounter(Ui counter) {
  counter.Icon("laboratory", place::Left(0, 0, 48, 48));
  counter.Label(place::Fill(52, 0, 0, 0), type::button).Owner().Add<CurrentMaxCounterUI>();
}

}  // namespace

void BuildBottomBar(Ui hud, const TopBar& topBar) {
  const Ui bar = hud.Plate("Bottom Bar", place::BottomEdge(0, metric::barHeight), palette::ink);
  bar.Line(place::TopEdge(0, 2), palette::trim);

  // The left inset of 492 is the chairman's room. The right inset of 764 ends the gauges at the
  // dividing line, which is 2 wide and starts at 762.
  BuildGauges(bar.Group("Gauges", place::Fill(492, 16, 764, 24)));
  bar.Line(place::Right(762, 0, 2, 72));
  // The top bar is const, but lockedWithTime is a reference, so its list can still grow here.
  topBar.lockedWithTime.controlButtons.push_back(&BuildTokens(bar));
  bar.Line(place::Right(370, 0, 2, 72));
  BuildLaboratoryCounter(bar.Group("Laboratories", place::Right(212, 0, 148, 56)));

  const ButtonUi upgrades =
      bar.Button("Upgrades", place::Right(24, 0, 180, metric::touch), button_style::main)
          .WithCaption("HUD_UPGRADES", type::label)
          .OnTap([&shared = bar.Catalogue()] { shared.openProdUpgradeCanvas.Raise(); });
  topBar.lockedWithTime.controlButtons.push_back(&upgrades.button);
}

}  // namespace game
