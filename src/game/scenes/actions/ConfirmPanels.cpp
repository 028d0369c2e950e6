#include "game/scenes/actions/ConfirmPanels.hpp"

#include "game/scenes/actions/ConfirmButtons.hpp"
#include "game/ui/actions/LabPanels.hpp"
#include "game/ui/theme/Bill.hpp"
#include "game/ui/theme/HalfStars.hpp"

namespace game {
namespace {

struct BillDialog {
  BillDialog(Ui layer, std::string name, std::string_view heading, const Bill::Captions& captions)
      : dialog(layer.Dialog(std::move(name), Bill::PageSize(captions))),
        bill(dialog.content.Add<Bill>(captions)) {
    dialog.Heading(heading);
  }

  template <class Panel, class... Links>
  Panel& RunBy(const ButtonStyle& style, Links&... links) const {
    auto& panel = dialog.Add<Panel>(bill, links...);
    AddConfirmButtons(dialog, panel, style);
    return panel;
  }

  // Moves the page aside, so that the region panel behind it, dimmed like all else, can still be read.
  const BillDialog& BesideRegionPanel() const {
    dialog.page->placement.position.x = -metric::regionPanelWidth / 2;
    return *this;
  }

  DialogUi dialog;
  Bill& bill;
};

Object& BuildAddLabPanel(Ui layer) {
  const BillDialog page(layer, "Add Laboratory Panel", "CONFIRM_ADD_LAB",
                        {"BILL_REGION", "BILL_BASE_PRICE", "BILL_LABS_OWNED", "BILL_LIST_PRICE",
                         "BILL_COST_FACTOR", "", "BILL_TO_PAY"});
  return page.RunBy<AddLabPanelUI>(button_style::main).Owner();
}

Object& BuildUpgradeLabPanel(Ui layer) {
  const BillDialog page(
      layer, "Upgrade Laboratory Panel", "CONFIRM_UPGRADE_LAB",
      {"BILL_REGION", "BILL_PRODUCTION_NOW", "BILL_PRODUCTION_AFTER", "", "", "", "BILL_TO_PAY"});
  const Placement stars = place::Right(0, 0, 250, 48);
  auto& panel = page.dialog.Add<UpgradeLabPanelUI>(
      UpgradeLabPanelUI::View{page.bill, AddHalfStars(page.bill.Row(1), "From Stars", stars, palette::ink),
                              AddHalfStars(page.bill.Row(2), "To Stars", stars, palette::blood)});
  panel.confirmButton = &AddConfirmButtons(page.dialog, panel).button;
  return page.dialog;
}

Object& BuildDestroyLabPanel(Ui layer) {
  const BillDialog page(layer, "Destroy Laboratory Panel", "CONFIRM_DESTROY_LAB",
                        {"BILL_REGION", "BILL_LAB_VALUE", "BILL_SHARE_RECOVERED", "BILL_ROUTES_VALUE",
                         "BILL_SHARE_RECOVERED", "", "BILL_REFUND"});
  return page.RunBy<DestroyLabPanelUI>(button_style::irreversible).Owner();
}

DestroyRoutePanelUI& BuildDestroyRoutePanel(Ui layer) {
  const BillDialog page(
      layer, "Destroy Route Panel", "CONFIRM_DESTROY_ROUTE",
      {"BILL_FROM", "BILL_TO", "BILL_ROUTE_VALUE", "BILL_SHARE_RECOVERED", "", "", "BILL_REFUND"});
  return page.RunBy<DestroyRoutePanelUI>(button_style::irreversible);
}

RerouteRoutePanelUI& BuildReroutePanel(Ui layer, RouteBuilderUI& builder) {
  const BillDialog page(layer, "Reroute Panel", "CONFIRM_REROUTE",
                        {"BILL_OLD_DESTINATION", "BILL_NEW_DESTINATION", "BILL_OLD_HOPS", "BILL_NEW_HOPS", "",
                         "", "BILL_TO_PAY"});
  return page.BesideRegionPanel().RunBy<RerouteRoutePanelUI>(button_style::main, builder);
}

}  // namespace

ConfirmPanels BuildConfirmPanels(Ui layer) {
  return {BuildAddLabPanel(layer), BuildUpgradeLabPanel(layer), BuildDestroyLabPanel(layer),
          BuildDestroyRoutePanel(layer)};
}

AddRoutePanelUI& BuildPathPanels(Ui layer, RouteBuilderUI& builder) {
  const BillDialog page(
      layer, "Add Route Panel", "CONFIRM_ADD_ROUTE",
      {"BILL_FROM", "BILL_TO", "BILL_BASE_PRICE", "BILL_HOPS", "BILL_COST_FACTOR", "", "BILL_TO_PAY"});
  return page.BesideRegionPanel().RunBy<AddRoutePanelUI>(button_style::main, builder,
                                                         BuildReroutePanel(layer, builder));
}

}  // namespace game
