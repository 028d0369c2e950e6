/*
 * Lays out the scrolling ledger of the selected region: the offer to build, the incoming route,
 * the laboratory, its outgoing routes and advice. The strips and rows are created once and stacked
 * by a Column, and components on them receive the labels and buttons to work with. Taps take one
 * of three ways: to a component for pausing, resuming and rerouting, to a confirmation panel for
 * building, upgrading and removing, or to the event that opens the route canvas. The three strips
 * that depend on the region's state are returned to the caller.
 */
#include "game/scenes/region_panel/RegionLedger.hpp"

#include "engine/ui/Column.hpp"
#include "game/chairman/UpgradeRules.hpp"
#include "game/ui/region_panel/RegionAdviceUI.hpp"
#include "game/ui/region_panel/RegionIndicators.hpp"
#include "game/ui/region_panel/RegionLabUI.hpp"
#include "game/ui/region_panel/RegionRouteUI.hpp"
#include "game/ui/region_panel/RouteTabUI.hpp"
#include "game/ui/theme/HalfStars.hpp"
#include "game/ui/theme/ScrollThumb.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float stripHeight = 124;
constexpr float routeRowHeight = 106;
constexpr float ledgerMargin = 84;
constexpr float entryStart = 114;
constexpr float actionWidth = 116;
// A button and the gap to the next one: 116 + 8.
constexpr float actionStep = 124;

Ui Strip(Ui list, std::string name) {
  // The offset of 0 is no final position, as the list's Column stacks the strips; the height is
  // what counts.
  return list.Plate(std::move(name), place::TopEdge(0, stripHeight), palette::strip);
}

// Slots count from the right.
ButtonUi ActionButton(Ui line, std::string name, int slot, const ButtonStyle& style) {
  // Slot 0 starts 16 from the right edge, slot 1 at 140, slot 2 at 264 and slot 3 at 388, so a
  // line with four buttons needs 504 on the right.
  const float right = 16 + static_cast<float>(slot) * actionStep;
  return line.Button(std::move(name), place::Right(right, 0, actionWidth, metric::touch), style);
}

ButtonUi RemoveButton(Ui line, const std::string& subject, const ButtonStyle& style) {
  return ActionButton(line, "Remove " + subject, 0, style).WithIconOver("trash", "PANEL_REMOVE");
}

ButtonUi RerouteButton(Ui line, std::string name, const ButtonStyle& style) {
  return ActionButton(line, std::move(name), 2, style).WithIconOver("reroute", "PANEL_REROUTE");
}

// Pause and resume lie on top of each other in slot 1, so whoever receives them has to show one at
// a time. Resume keeps the main style on any line, to stand out while something is paused.
struct PauseControls {
  PauseControls(Ui line, const std::string& subject, const ButtonStyle& style)
      : pause(ActionButton(line, "Pause " + subject, 1, style).WithIconOver("pause", "PANEL_PAUSE")),
        resume(ActionButton(line, "Resume " + subject, 1, button_style::main)
                   .WithIconOver("play", "PANEL_RESUME")) {}

  PauseButtons Objects() const { return {pause, resume}; }

  ButtonUi pause;
  ButtonUi resume;
};

// The panel is held by reference, so it must live as long as the button that opens it.
std::function<void()> Opening(Object& panel) {
  return [&panel] { panel.SetActive(true); };
}

Ui BuildLaboratoryOffer(Ui list, const ConfirmPanels& confirm) {
  const Ui strip = Strip(list, "Build Offer");
  // The width of 0 is a placeholder: Across stretches the button over the strip, less the padding
  // on either side.
  strip
      .Button("Build Laboratory", place::Center(0, 0, 0, metric::touch).Across(metric::padding),
              button_style::main)
      .WithIconBeside("laboratory", "PANEL_BUILD")
      .OnTap(Opening(confirm.addLab));
  return strip;
}

Ui BuildLaboratoryStrip(Ui list, const ConfirmPanels& confirm) {
  const Ui strip = Strip(list, "Laboratory Strip");
  strip.Term("PANEL_LABORATORY", place::TopLeft(metric::padding, 14, 250, 48), type::label);
  AddHalfStars(strip, "Production Stars", place::TopLeft(metric::padding - 2, 66, 220, 42))
      .Add<RegionProductionUI>();

  // This strip fills the four slots: removal at 0, pause or resume at 1, upgrade at 2 and a new
  // route at 3. That is why its caption is narrower than the incoming route's, which has slot 3
  // free.
  const ButtonUi addRoute =
      ActionButton(strip, "Add Route", 3, button_style::main).WithIconOver("route_add", "PANEL_ADD_ROUTE");
  const ButtonUi upgrade = ActionButton(strip, "Upgrade Laboratory", 2, button_style::main)
                               .WithIconOver("upgrade", "PANEL_UPGRADE");
  const PauseControls production(strip, "Laboratory", button_style::dark);
  // Needs the buttons for its view, and the pause taps below need it, so it has to come between
  // the two.
  auto& lab = strip.Add<RegionLabUI>(RegionLabUI::View{addRoute, upgrade, production.Objects()});

  // Raised with nothing set beforehand, unlike in a route row, where the tab is first told which
  // route to change.
  addRoute.OnTap([&shared = strip.Catalogue()] { shared.openRouteCanvas.Raise(); });
  upgrade.OnTap(Opening(confirm.upgradeLab));
  production.pause.OnTap(lab, &RegionLabUI::OnPauseLabButtonPressed);
  production.resume.OnTap(lab, &RegionLabUI::OnResumeLabButtonPressed);
  // Removal goes through a confirmation panel, while pausing, which can be undone, acts at once.
  RemoveButton(strip, "Laboratory", button_style::destructive).OnTap(Opening(confirm.destroyLab));
  return strip;
}

Ui BuildIncomingRouteStrip(Ui list, const ConfirmPanels& confirm) {
  const Ui strip = Strip(list, "Incoming Route");
  strip.Term("PANEL_INCOMING_ROUTE", place::TopLeft(metric::padding, 14, 380, 48), type::label);
  // Stays blank here; RegionRouteUI gets it through the view, to fill in.
  engine::Text& origin = strip.Label(place::TopLeft(metric::padding, 62, 380, 44), type::line);

  const ButtonUi reroute = RerouteButton(strip, "Reroute", button_style::dark);
  const PauseControls delivery(strip, "Route", button_style::dark);
  auto& route = strip.Add<RegionRouteUI>(RegionRouteUI::View{origin, reroute, delivery.Objects()});

  reroute.OnTap(route, &RegionRouteUI::OnRerouteButtonPressed);
  delivery.pause.OnTap(route, &RegionRouteUI::OnPauseRouteButtonPressed);
  delivery.resume.OnTap(route, &RegionRouteUI::OnResumeRouteButtonPressed);
  // The panel is opened without naming a route, whereas a row in the list of outgoing routes
  // passes its own to OpenPanelFor.
  RemoveButton(strip, "Route", button_style::destructive)
      .OnTap(confirm.destroyRoute, &DestroyRoutePanelUI::OpenPanel);
  return strip;
}

RouteDisplay BuildRouteRow(Ui list, RouteTabUI& tab, int index, const ConfirmPanels& confirm) {
  // Indexes count from 0 but players from 1: index 0 gives "Route Row 1" and the printed number 1.
  const std::string number = std::to_string(index + 1);
  const Ui row = list.Group("Route Row " + number, place::TopEdge(0, routeRowHeight));
  row.Line(place::BottomEdge(0, 2), palette::rule);
  row.Label(place::LeftEdge(0, ledgerMargin), type::button.Centered().In(palette::blood)).Set(number);
  engine::Text& destination = row.Label(place::LeftEdge(entryStart, 296), type::strong.Wrapped());

  const ButtonUi reroute = RerouteButton(row, "Reroute " + number, button_style::onPaper);
  // The tab hears of the route before the event is raised, so that the choice is in place when the
  // canvas opens. The index is copied, since the parameter is gone by the time of a tap.
  reroute.OnTap([&tab, index, &shared = row.Catalogue()] {
    tab.Reroute(index);
    shared.openRouteCanvas.Raise();
  });
  const PauseControls delivery(row, "Route " + number, button_style::onPaper);
  delivery.pause.OnTap([&tab, index] { tab.PauseRoute(index); });
  delivery.resume.OnTap([&tab, index] { tab.ResumeRoute(index); });
  RemoveButton(row, "Route " + number, button_style::destructiveOnPaper)
      .OnTap([&tab, index, &panel = confirm.destroyRoute] {
        // Looked up at the moment of the tap, because the routes change while the row stays. A
        // null means that this row has no route now, and the tap does nothing.
        if (Route* route = tab.RouteAt(index)) {
          panel.OpenPanelFor(*route);
        }
      });
  return {row, destination, delivery.Objects(), reroute};
}

void BuildRouteTab(Ui list, engine::Text& counter, const ConfirmPanels& confirm) {
  // Created before the rows, since their buttons keep a reference to it.
  auto& tab = list.Add<RouteTabUI>(counter);
  // A row is made for each route that a laboratory could ever have. They are pushed in order, so
  // display 0 belongs to route 0, and the index held by a row's buttons matches its place in
  // routeDisplays.
  for (int index = 0; index < mostRoutesPerLab; ++index) {
    tab.routeDisplays.push_back(BuildRouteRow(list, tab, index, confirm));
  }
}

void BuildAdvice(Ui list) {
  constexpr float lineHeight = 42;
  const Ui strip = Strip(list, "Advice Heading");
  strip.Icon("info", place::Left(metric::padding, 0, 56, 56));
  engine::Text& heading = strip.Label(place::Fill(entryStart, 0, metric::padding, 0), type::button);
  // Starts with no height and so takes no room in the Column until it is given some.
  const Ui note = list.Group("Advice", place::TopEdge(0, 0));
  // Ruling and text start at the same 18 and share the line height, which keeps the words on the
  // lines. The ruling is 8 x 42 = 336 high.
  note.Group("Ruling", place::TopEdge(18, 8 * lineHeight)).Add<Ruling>(lineHeight);
  engine::Text& text = note.Label(place::Fill(entryStart, 18, 24, 4),
                                  type::body.In(palette::ink).FromTop().Spaced(lineHeight));
  // Sits on the list, so that hiding the heading or the note would not switch it off as well.
  list.Add<RegionAdviceUI>(RegionAdviceUI::View{strip, heading, note, text});
}

// A page of the account book that scrolls, and starts at its top for each region. Returns its list of lines.
Ui BuildLedgerPage(Ui area) {
  area.Add<engine::Fill>(palette::paper);
  area.Group("Margin", place::LeftEdge(ledgerMargin, 8)).Add<DoubleRule>(palette::red);
  auto& view = area.Group("Window").Add<engine::ScrollView>();
  view.Listen(area.Catalogue().selectedRegion.changed, [&view] { view.ScrollTo(0); });
  area.Group("Thumb", place::Fill(4)).Add<ScrollThumb>(view).color = palette::ink.WithAlpha(0.6F);
  // Stacks what is added to the content in the order it is added.
  view.Content().Add<engine::Column>();
  return view.Content();
}

}  // namespace

// The order of these calls is the order on the page, so moving one moves its strip. The result
// lists the laboratory before the incoming route, unlike the page, because it follows the fields
// of RegionLedger.
RegionLedger BuildRegionLedger(Ui area, engine::Text& routeCounter, const ConfirmPanels& confirm) {
  const Ui list = BuildLedgerPage(area);
  const Ui buildOffer = BuildLaboratoryOffer(list, confirm);
  const Ui incomingRoute = BuildIncomingRouteStrip(list, confirm);
  const Ui laboratory = BuildLaboratoryStrip(list, confirm);
  BuildRouteTab(list, routeCounter, confirm);
  BuildAdvice(list);
  return {buildOffer, laboratory, incomingRoute};
}

}  // namespace game
