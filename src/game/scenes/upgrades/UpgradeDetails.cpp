#include "game/scenes/upgrades/UpgradeDetails.hpp"

#include "game/scenes/hud/Counters.hpp"
#include "game/ui/theme/Shapes.hpp"
#include "game/ui/upgrades/UpgradePanelUI.hpp"

namespace game {
namespace {

// As high as the screen under the upgrade bar at 16:9.
constexpr float detailsHeight = 968;

Placement DetailsRow(float top, float height) {
  return place::TopEdge(top, height, metric::padding, metric::padding);
}

// The picture reaches up to the panel's top edge, however tall the screen, and its light grows with it.
engine::Image& BuildSpotlight(Ui panel) {
  constexpr float height = 304;
  constexpr float iconSide = 180;
  const Placement fromTop{.anchorMin = {0, 0.5F},
                          .anchorMax = {1, 1},
                          .pivot = {0.5F, 1},
                          .size = {0, height - detailsHeight / 2}};
  const Ui spotlight = panel.Group("Spotlight", fromTop);
  spotlight.Illustration(panel.LoadPicture("Pictures/upgrade_spotlight"));
  return spotlight.Icon("", place::Square(iconSide), palette::ink);
}

Ui BuildUpgradeDebtWarning(Ui panel) {
  const Ui warning = panel.Group("Debt Warning", DetailsRow(756, 44));
  warning.Icon("warning", place::Left(0, 0, 40, 40), palette::debt);
  warning.Term("UPGRADES_DEBT_WARNING", place::Fill(52, 0, 0, 0), type::strong.In(palette::debt));
  return warning;
}

Ui BuildOwnedStamp(Ui panel) {
  const Ui stamp = panel.Group("Owned Stamp", place::Top(0, 796, 380, metric::mainAction));
  stamp->rotation = 5;
  stamp.Add<CutShape>(palette::brass, 14).rimWidth = 6;
  stamp.Icon("check", place::Left(32, 0, 56, 56), palette::brass);
  stamp.Term("UPGRADES_OWNED", place::Fill(96, 0, 28, 0), type::action.In(palette::brass).Centered());
  return stamp;
}

// On an ink tab, like the region panel's, so that it stands out from any picture behind it, even while there
// is nothing to show.
ButtonUi BuildDetailsHandle(Ui panel) {
  constexpr float gap = (upgradeDetailsTabWidth - metric::touch) / 2;
  const Ui tab = panel.Plate(
      "Details Tab",
      place::TopLeft(-upgradeDetailsTabWidth, 268 - gap, upgradeDetailsTabWidth, upgradeDetailsTabWidth),
      palette::ink);
  return tab.Button("Details Handle", place::Fill(gap)).WithIcon("chevron_left");
}

// The arrow on the handle turns to point the way the panel will go next.
engine::TweenAnimation& AddDetailsSlide(Ui panel, ButtonUi handle) {
  constexpr std::string_view id = UpgradePanelUI::slideId;
  Object& arrow = handle.face.Content();
  handle.Add<engine::TweenAnimation>([&arrow](float share) { arrow.rotation = 180 * share; }, id);
  return panel.Add<engine::TweenAnimation>(engine::TweenAnimation::Slide(panel, {upgradeDetailsWidth, 0}, {}),
                                           id);
}

}  // namespace

UpgradePanelUI& BuildUpgradeDetails(Ui screen, engine::Image& works) {
  const Ui plate = screen.Plate("Upgrade Details", place::RightEdge(0, upgradeDetailsWidth), palette::panel);
  engine::Image& icon = BuildSpotlight(plate);
  // What is written on the panel keeps to the middle of a taller screen, beside the boards of the tabs.
  const Ui panel = plate.Group("Details", place::Center(0, 0, upgradeDetailsWidth, detailsHeight));
  const ButtonUi handle = BuildDetailsHandle(panel);
  panel.Line(DetailsRow(660, 2));
  auto& cost = panel.Label(DetailsRow(672, 84), type::money);
  auto& coin = Ui(cost.Owner()).Icon("", place::Left(0, 0, 84, 64), palette::white);
  coin.fit = engine::Image::Fit::Contain;
  const ButtonUi buy = panel.Button("Buy", DetailsRow(816, metric::mainAction), button_style::main)
                           .WithCaption("UPGRADES_BUY", type::action);

  auto& details = plate.Add<UpgradePanelUI>(UpgradePanelUI::View{
      .title = panel.Label(DetailsRow(324, 76), type::action),
      .desc = panel.Prose(place::TopEdge(412, 240, metric::padding, 12), type::body.FromTop()),
      .cost = cost,
      .coin = coin,
      .icon = icon,
      .warningDebtObject = BuildUpgradeDebtWarning(panel),
      .ownedStamp = BuildOwnedStamp(panel),
      .buyButton = buy,
      .hideShowButton = handle,
      .panelTween = AddDetailsSlide(plate, handle),
      .backgroundImg = works,
      .slideOpenSFX = AddSound(plate, "slide_open"),
      .slideHideSFX = AddSound(plate, "slide_hide"),
  });
  details.backgrounds = {{1, plate.LoadPicture("Pictures/upgrades_production_1")},
                         {4, plate.LoadPicture("Pictures/upgrades_production_2")},
                         {8, plate.LoadPicture("Pictures/upgrades_production_3")}};

  buy.OnTap(details, &UpgradePanelUI::OnBuyButtonPressed).OnTap(AddSound(buy, "buy"), &SFXSingle::Play);
  handle.OnTap([&details] {
    details.IsHidden() ? details.OnOpenShowButtonPressed() : details.OnHideShowButtonPressed();
  });
  BuildExpenditureEffect(panel.Group("Price Paid", DetailsRow(672, 84)));
  return details;
}

}  // namespace game
