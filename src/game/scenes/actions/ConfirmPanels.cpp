/*
 * Builds the dialogs in which an action on a laboratory or a route is confirmed. A builder makes a
 * local BillDialog, then adds the panel that is given its bill and the two buttons that drive that
 * panel. The BillDialog is only a handle and ends with the builder, while the dialog and the bill
 * stay in the object tree.
 */
#include "game/scenes/actions/ConfirmPanels.hpp"

#include "game/scenes/actions/ConfirmButtons.hpp"
#include "game/ui/actions/LabPanels.hpp"
#include "game/ui/theme/Bill.hpp"

namespace game {
namespace {

// A dialog whose page is the bill of an action, as high as the bill's lines.
struct BillDialog {
  BillDialog(Ui layer, std::string name, std::string_view heading)
      : dialog(layer.Dialog(std::move(name))), bill(dialog.content.Add<Bill>(*dialog.page)) {
    dialog.Heading(heading);
  }

  // The links follow the bill as arguments of the panel.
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

  // Declared before `bill`, since members are initialised in this order and the bill is added to
  // the dialog's content.
  DialogUi dialog;
  Bill& bill;
};

Object& BuildAddLabPanel(Ui layer) {
  const BillDialog page(layer, "Add Laboratory Panel", "CONFIRM_ADD_LAB");
  return page.RunBy<AddLabPanelUI>(button_style::main).Owner();
}

Object& BuildUpgradeLabPanel(Ui layer) {
  const BillDialog page(layer, "Upgrade Laboratory Panel", "CONFIRM_UPGRADE_LAB");
  // RunBy would drop the button that AddConfirmButtons returns, and this panel needs a pointer to
  // it.
  auto& panel = page.dialog.Add<UpgradeLabPanelUI>(page.bill);
  panel.confirmButton = &AddConfirmButtons(page.dialog, panel).button;
  return page.dialog;
}

Object& BuildDestroyLabPanel(Ui layer) {
  const BillDialog page(layer, "Destroy Laboratory Panel", "CONFIRM_DESTROY_LAB");
  return page.RunBy<DestroyLabPanelUI>(button_style::irreversible).Owner();
}

DestroyRoutePanelUI& BuildDestroyRoutePanel(Ui layer) {
  const BillDialog page(layer, "Destroy Route Panel", "CONFIRM_DESTROY_ROUTE");
  return page.RunBy<DestroyRoutePanelUI>(button_style::irreversible);
}

RerouteRoutePanelUI& BuildReroutePanel(Ui layer, RouteBuilderUI& builder) {
  const BillDialog page(layer, "Reroute Panel", "CONFIRM_REROUTE");
  return page.BesideRegionPanel().RunBy<RerouteRoutePanelUI>(button_style::main, builder);
}

}  // namespace

ConfirmPanels BuildConfirmPanels(Ui layer) {
  return {BuildAddLabPanel(layer), BuildUpgradeLabPanel(layer), BuildDestroyLabPanel(layer),
          BuildDestroyRoutePanel(layer)};
}

AddRoutePanelUI& BuildPathPanels(Ui layer, RouteBuilderUI& builder) {
  const BillDialog page(layer, "Add Route Panel", "CONFIRM_ADD_ROUTE");
  // The reroute panel is built as an argument here, so it exists before the add route panel that
  // links to it.
  return page.BesideRegionPanel().RunBy<AddRoutePanelUI>(button_style::main, builder,
                                                         BuildReroutePanel(layer, builder));
}

}  // namespace game
