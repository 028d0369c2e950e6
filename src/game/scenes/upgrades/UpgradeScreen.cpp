/*
 * Assembles the upgrade screen from two backdrops, two tab pages, the details panel and the bar on
 * top. The pages are built first, then the details, which are wired to the trait buttons found on
 * the management page. UpgradeTabSelector then joins each tab button to its page and backdrop, and
 * switching tabs dismisses the details. CanvasManager is given a pointer to the selector at the
 * end.
 */
#include "game/scenes/upgrades/UpgradeScreen.hpp"

#include "game/scenes/hud/Counters.hpp"
#include "game/scenes/upgrades/ManagementTab.hpp"
#include "game/scenes/upgrades/ProductionTab.hpp"
#include "game/scenes/upgrades/UpgradeDetails.hpp"
#include "game/ui/traits/TraitNode.hpp"
#include "game/ui/upgrades/UpgradeTabSelector.hpp"

namespace game {
namespace {

// A wider screen loses the top of the picture, never its floor; a taller one shows more of its ceiling.
engine::Image& BuildBackdrop(Ui layer, std::string_view picture) {
  auto& backdrop = layer.Illustration(layer.LoadPicture(picture));
  backdrop.focus = {0.5F, 0};
  // Keeps a touch on the bare background from reaching whatever lies behind the screen.
  backdrop.blocksTouches = true;
  return backdrop;
}

Ui BuildTabPage(Ui screen, std::string name) {
  const Ui page = screen.Group(std::move(name));
  page.EntersFrom({-40, 0});
  return page;
}

Ui BuildUpgradeBar(Ui layer) {
  const Ui bar = layer.Plate("Upgrade Bar", place::TopEdge(0, metric::barHeight), palette::ink);
  BuildMoneyPlate(bar);
  BuildTokenCounters(bar, place::Right(152, 0, tokenCountersSize.x, tokenCountersSize.y));
  bar.Line(place::BottomEdge(0, 2), palette::trim);
  // The tap handler binds a reference to the catalogue itself, because `bar` is a parameter and is
  // gone by the time of a tap.
  bar.Button("Close Upgrades", place::TopRight(24, 8, metric::touch, metric::touch))
      .WithIcon("close")
      .OnTap([&shared = bar.Catalogue()] { shared.openRegionCanvas.Raise(false); });
  return bar;
}

// A trait's page and an upgrade's details are not shown at once: choosing a trait puts the details away.
void PutDetailsAwayForTraits(Ui management, UpgradePanelUI& details) {
  // Reaches only the nodes that exist now, so the management tab must already be filled. Each node
  // needs a Button on its own object, as BuildTraitNode gives it.
  for (const TraitNode* node : management->GetAllBelow<TraitNode>()) {
    details.Listen(node->Owner().Get<engine::Button>()->clicked, &UpgradePanelUI::Dismiss);
  }
}

ButtonUi BuildTabButton(Ui bar, std::string name, float x) {
  // Here x is the offset of the button's centre. At -310 and 42 the two tabs cover -480 to -140
  // and -128 to 212, which leaves 12 between them.
  return bar.Button(std::move(name), place::Top(x, 8, 340, metric::touch));
}

}  // namespace

void BuildUpgradeScreen(const GameplayLayers& layers, CanvasManager& canvases) {
  layers.upgradeBackground.EntersFrom({});
  auto& works = BuildBackdrop(layers.upgradeBackground, "Pictures/upgrades_production_0");
  auto& boardroom = BuildBackdrop(layers.upgradeBackground, "Pictures/upgrades_management");

  const Ui screen = layers.upgrades.Group("Upgrade Screen", place::Fill(0, metric::barHeight, 0, 0));
  const Ui production = BuildTabPage(screen, "Production Page");
  const Ui management = BuildTabPage(screen, "Management Page");
  BuildProductionTab(production);
  BuildManagementTab(management);
  // Comes after both pages so that the panel slides over them. It shares `works` with the
  // production tab: the panel is given the image to change, the selector its object.
  auto& details = BuildUpgradeDetails(screen, works);
  PutDetailsAwayForTraits(management, details);

  const Ui bar = BuildUpgradeBar(layers.upgrades);
  const ButtonUi productionTab =
      BuildTabButton(bar, "Production Tab", -310).WithIconBeside("laboratory", "UPGRADES_TAB_PRODUCTION");
  const ButtonUi managementTab =
      BuildTabButton(bar, "Management Tab", 42).WithIconBeside("tie", "UPGRADES_TAB_MANAGEMENT");

  using Tab = UpgradeTabSelector::Tab;
  auto& tabs = bar.Add<UpgradeTabSelector>(Tab{productionTab, production, works.Owner()},
                                           Tab{managementTab, management, boardroom.Owner()});
  // Holds the details by reference, so they have to live as long as the selector can switch.
  tabs.switched = [&details] { details.Dismiss(); };
  productionTab.OnTap(tabs, &UpgradeTabSelector::SelectProductionTab);
  managementTab.OnTap(tabs, &UpgradeTabSelector::SelectManagementTab);
  canvases.upgradeTabSelector = &tabs;
}

}  // namespace game
