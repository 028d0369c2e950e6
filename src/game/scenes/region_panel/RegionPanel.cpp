/*
 * Builds the region panel as a still frame around two moving parts: the sliding panel, which holds
 * the rail, the header, the readings and the ledger, and the fold tab beside it. The helpers run
 * in order of need, so the rail comes before the ledger that is handed its route counter. They
 * return the pieces that have to change later, and BuildRegionPanel gathers these into a
 * RegionPanelUI::View for one component on the frame. The tap on the tab and the pointer in
 * CanvasManager are set last, since both need that component.
 */
#include "game/scenes/region_panel/RegionPanel.hpp"

#include "engine/ui/Column.hpp"
#include "engine/ui/Viewport.hpp"
#include "game/chairman/UpgradeRules.hpp"
#include "game/scenes/region_panel/RegionGauges.hpp"
#include "game/scenes/region_panel/RegionLedger.hpp"
#include "game/ui/region_panel/RegionIndicators.hpp"
#include "game/ui/region_panel/RegionNavigationUI.hpp"
#include "game/ui/region_panel/RegionPanelUI.hpp"
#include "game/ui/theme/BarUi.hpp"

namespace game {
namespace {

constexpr float railWidth = 112;
constexpr float pageWidth = metric::regionPanelWidth - railWidth;
constexpr float railGap = (railWidth - metric::touch) / 2;
constexpr float pictureHeight = 200;
// Four rows with a margin of 11 above and below: 11 + 4 * 48 + 11 = 214.
constexpr float readingsHeight = 214;
constexpr float readingHeight = 48;
constexpr float readingStart = 336;  // Where bars and stars begin, after their captions.
constexpr float readingWidth = 390;

// What the control row shows, which depends on how far the region is won.
struct ControlReading {
  Ui bar;
  Ui controlled;
  Ui rising;
  Ui falling;
};

Placement RailSlot(float height = metric::touch) {
  return place::TopLeft(railGap, 0, metric::touch, height);
}

// Gives each motion the one id that the panel's motions share, so that the panel's slide, the
// tab's slide and the turn of the chevron can be addressed together.
engine::TweenAnimation& AddPanelMotion(Ui object, engine::TweenAnimation::Motion motion) {
  return object.Add<engine::TweenAnimation>(std::move(motion), RegionPanelUI::slideId);
}

// The tab travels less far than the panel, and so stays at the edge of the screen.
ButtonUi BuildFoldTab(Ui frame) {
  const Ui tab = frame.Group("Tab", place::TopLeft(0, 0, railWidth, railWidth));
  // The panel travels the full regionPanelWidth and the tab only pageWidth, which is 112 less:
  // just the width of the rail.
  AddPanelMotion(tab, engine::TweenAnimation::Slide(tab, {pageWidth, 0}, {0, 0}));
  const ButtonUi fold = tab.Button("Fold Panel", place::Fill(railGap)).WithIcon("chevron_right");
  // Turns the chevron over by its width: a share of 0 gives a scale of -1, mirrored to point left,
  // 0.5 gives 0, edge-on, and 1 gives 1, pointing right.
  AddPanelMotion(tab, [&face = fold.face.Content()](float share) { face.scale.x = 2 * share - 1; });
  return fold;
}

// What the other parts need from the rail: the counter goes to the ledger, the room to
// RegionPanelUI.
struct Rail {
  engine::Text& routeCounter;
  Object& roomForTab;
};

Rail BuildRail(Ui panel) {
  const Ui rail = panel.Plate("Rail", place::TopLeft(0, 0, railWidth, 0), palette::ink);
  rail.Add<engine::Column>(railGap);
  // The tab is no child of the rail, so this empty slot keeps the first place in the column free
  // for it.
  const Ui room = rail.Group("Room for Tab", RailSlot());
  engine::Text& counter = rail.Label(RailSlot(80), type::smallLabel.Wrapped().Centered());

  const ButtonUi lab = rail.Button("Show Laboratory", RailSlot()).WithIcon("laboratory");
  // The component takes the laboratory button when it is made, and the button's tap needs the
  // component, so the tap is wired afterwards.
  auto& navigation = rail.Add<RegionNavigationUI>(lab);
  lab.OnTap(navigation, &RegionNavigationUI::SelectLabRegion);
  // Makes a button for each route a laboratory can have. Captions count from 1 and indices from 0:
  // the button "1" selects route 0 and is element 0 of selectRouteButtons, so the order of the
  // pushes matters.
  for (int index = 0; index < mostRoutesPerLab; ++index) {
    const std::string number = std::to_string(index + 1);
    const ButtonUi route = rail.Button("Show Route " + number, RailSlot());
    engine::Text& caption = Ui(route.face.Content()).Label(place::Fill(), type::button.Centered());
    caption.Set(number);
    route.face.Tint(caption);
    route.OnTap([&navigation, index] { navigation.SelectRouteRegion(index); });
    navigation.selectRouteButtons.push_back(&route.button);
  }
  return {counter, room};
}

engine::Image& BuildHeader(Ui page) {
  // The picture starts empty. RegionPanelUI receives it as regionBackground, together with the
  // pictures of the biomes.
  engine::Image& picture = page.Illustration({}, place::TopEdge(0, pictureHeight));
  const Ui header = picture.Owner();
  engine::Text& name = header.Label(place::BottomLeft(metric::padding, 24, 384, 84), type::title);
  header.Add<RegionNameUI>(name).localLabIcon =
      &header.Icon("local_laboratory", place::TopLeft(metric::padding, 28, 56, 56));
  return picture;
}

// Row 0 starts at 11 and row 3 at 11 + 3 * 48 = 155, so the last one ends at 203. The caption runs
// from 84 to 314, which leaves 22 before the bar or stars at 336.
Ui ReadingRow(Ui readings, int line, std::string_view caption) {
  const Ui row =
      readings.Group("Reading", place::TopEdge(11 + static_cast<float>(line) * readingHeight, readingHeight));
  row.Term(caption, place::LeftEdge(84, readingStart - 106), type::line);
  return row;
}

Placement ReadingIcon() {
  return place::Left(metric::padding, 0, 40, 40);
}

Placement ReadingBar() {
  return place::Left(readingStart, 0, readingWidth, BarUi::height);
}

Placement ReadingArrow() {
  return place::Right(26, 0, 30, 30);
}

// One icon serves both directions: it starts without a picture, and RegionIconUI holds the two it
// can show. `data` chooses the value it follows.
void AddTrendArrow(Ui row, RegionIconUI::LinkedData data) {
  auto& arrow = row.Icon("", ReadingArrow()).Owner().Add<RegionIconUI>(data);
  arrow.increasingTex = row.LoadIcon("triangle_up");
  arrow.decreasingTex = row.LoadIcon("triangle_down");
}

// Lays two alternatives over the same stretch of the row: the bar with its arrows, and the check
// with its caption. The gauge icon belongs to the row itself, so it stays whichever of them is
// hidden.
ControlReading BuildControlReading(Ui row) {
  const Ui controlled = row.Group("Controlled", place::LeftEdge(readingStart, readingWidth));
  controlled.Icon("check", place::Left(0, 0, 36, 36), palette::brass);
  controlled.Term("PANEL_CONTROLLED", place::Fill(48, 0, 0, 0), type::label.In(palette::brass));

  // The arrows go with the bar: a region that is won neither rises nor falls.
  const Ui contested = row.Group("Contested");
  BuildRegionGaugeIcon(row, RegionGauge::Control, ReadingIcon());
  BuildRegionBar(contested, RegionGauge::Control, ReadingBar(), Predicts::No);
  // The values are matched by position to the bar, controlled, rising and falling fields of
  // ControlReading.
  return {contested, controlled, contested.Icon("triangle_up", ReadingArrow()).Owner(),
          contested.Icon("triangle_down", ReadingArrow()).Owner()};
}

void BuildSeverityReading(Ui row, RegionGauge gauge, RegionIconUI::LinkedData trend) {
  BuildRegionGaugeIcon(row, gauge, ReadingIcon());
  BuildRegionBar(row, gauge, ReadingBar(), Predicts::No);
  AddTrendArrow(row, trend);
}

void BuildSupplyReading(Ui row) {
  row.Icon("supply", ReadingIcon());
  BuildSupplyStars(row, place::Left(readingStart - 4, 0, readingWidth, 42), Predicts::No);
  AddTrendArrow(row, RegionIconUI::LinkedData::OVERPRODUCTION);

  // A surplus buys loyalty only while the ability for it runs.
  auto& heart = row.Icon("", place::Right(68, 0, 36, 36), palette::brass).Owner().Add<RegionLoyaltyUI>();
  heart.increasingLoyaltyIcon = row.LoadIcon("loyalty");
  heart.Watch(row.Catalogue().controlToLoyaltyMode, [&heart](bool on) { heart.Owner().SetActive(on); });
}

// Only the control row is returned, because RegionPanelUI has to switch its parts. The other rows
// are left to the components added to them.
ControlReading BuildReadings(Ui page) {
  using enum RegionIconUI::LinkedData;
  const Ui readings = page.Group("Readings", place::TopEdge(pictureHeight, readingsHeight));
  const ControlReading control = BuildControlReading(ReadingRow(readings, 0, "PANEL_CONTROL"));
  BuildSeverityReading(ReadingRow(readings, 1, "PANEL_POLICE"), RegionGauge::Police, POLICE_SEVERITY);
  BuildSeverityReading(ReadingRow(readings, 2, "PANEL_CARTEL"), RegionGauge::Cartel, CARTEL_SEVERITY);
  BuildSupplyReading(ReadingRow(readings, 3, "PANEL_SUPPLY"));
  return control;
}

// The picture with a laboratory comes first, then the one without: "urban" loads biome_urban_lab
// and biome_urban_empty.
RegionPanelUI::BiomePictures LoadBiome(Ui ui, const std::string& biome) {
  return {ui.LoadPicture("Pictures/biome_" + biome + "_lab"),
          ui.LoadPicture("Pictures/biome_" + biome + "_empty")};
}

}  // namespace

// The panel hangs from the top bar as high as between the bars of a 16:9 screen, which its ledger fills with
// three routes; on a taller screen the map goes on below it.
Ui BuildRegionPanel(Ui layer, CanvasManager& canvases, const ConfirmPanels& confirm) {
  constexpr float height = engine::Viewport::minCanvasHeight - 2 * metric::barHeight;
  // The frame itself does not slide. It carries RegionPanelUI and the tab, which must remain when
  // the panel is out of sight.
  const Ui frame =
      layer.Group("Region Panel", place::TopRight(0, metric::barHeight, metric::regionPanelWidth, height));
  const Ui panel = frame.Group("Sliding Panel");
  panel.Plate("Shadow", place::BottomEdge(-10, 10, 8, -8), palette::shadow);
  const Rail rail = BuildRail(panel);
  const Ui page = panel.Plate("Page", place::RightEdge(0, pageWidth), palette::panel);
  page.Line(place::LeftEdge(-4, 4), palette::ink);
  engine::Image& picture = BuildHeader(page);
  const ControlReading control = BuildReadings(page);
  // The ledger starts below the picture and the readings, at 200 + 214 = 414, and takes the rest
  // of the page.
  const RegionLedger ledger = BuildRegionLedger(
      page.Group("Ledger", place::Fill(0, pictureHeight + readingsHeight, 0, 0)), rail.routeCounter, confirm);
  const ButtonUi fold = BuildFoldTab(frame);

  // The panel's tween sits on the frame but moves the panel, starting one full width to the right.
  // The canvas group is on the panel alone, so it does not cover the fold tab.
  auto& regionPanel = frame.Add<RegionPanelUI>(RegionPanelUI::View{
      .showPanelTween =
          AddPanelMotion(frame, engine::TweenAnimation::Slide(panel, {railWidth + pageWidth, 0}, {0, 0})),
      .hideShowButton = fold,
      .hideShowButtonRoom = rail.roomForTab,
      .controls = panel.Add<engine::CanvasGroup>(),
      .regionBackground = picture,
      .regionLabUI = ledger.laboratory,
      .regionRouteUI = ledger.incomingRoute,
      .buildLabUI = ledger.buildOffer,
      .controlSlider = control.bar,
      .marketControlledIcon = control.controlled,
      .increaseControlArrow = control.rising,
      .decreaseControlArrow = control.falling,
      .onOpenPanelSFX = AddSound(frame, "panel_open"),
      .onClosePanelSFX = AddSound(frame, "panel_close"),
      .biomes = {LoadBiome(frame, "urban"), LoadBiome(frame, "alpine"), LoadBiome(frame, "jungle"),
                 LoadBiome(frame, "desert")},
  });
  fold.OnTap(regionPanel, &RegionPanelUI::OnHideShowButtonPressed);
  // This is a plain pointer: the component belongs to the frame, so it must not be used after the
  // frame is gone.
  canvases.regionInfoPanel = &regionPanel;
  return panel;
}

}  // namespace game
