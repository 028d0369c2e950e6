/*
 * Builds what the player sees and taps while drawing a route: an instruction strip, a small plate
 * with undo and confirm, and an overlay of tappable regions. The controls come first, because
 * RouteBuilderUI takes them in its view and the region buttons in turn take the builder. Undo and
 * cancel go straight to the builder, while confirm opens the add route panel, which is linked to
 * the same builder.
 */
#include "game/scenes/actions/RouteBuilder.hpp"

#include "game/scenes/actions/ConfirmPanels.hpp"
#include "game/ui/actions/RouteButtonsAnchor.hpp"
#include "game/ui/actions/RouteNodeUI.hpp"
#include "game/ui/actions/RouteRegionButtonUI.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float pathButtonWidth = 124;
constexpr float pathButtonGap = 10;
constexpr float endNameHeight = 48;

Ui BuildPathEndMark(Ui layer) {
  const Ui mark = layer.Group("Path End", place::Center(0, 0, 76, 76));
  mark.Icon("ring", place::Fill(), palette::ink);
  return mark;
}

// It takes the place of the bottom bar, where it hides nothing of the map.
Ui BuildInstructionStrip(Ui layer) {
  const Ui bar = layer.OnLayer("Instruction Layer", Layer::RouteInstruction)
                     .Plate("Instruction Bar", place::BottomEdge(0, metric::barHeight), palette::ink);
  bar.Line(place::TopEdge(0, 2), palette::trim);
  const Ui strip = bar.Group("Route Instruction", place::Center(0, 0, 1520, metric::touch));
  // The tape ends 248 short of the right edge, which leaves 40 between it and the cancel button,
  // 208 wide.
  strip.Group("Tape", place::Fill(0, 10, 248, 10)).Add<SlantedShape>(palette::brass, 18, 18);
  strip.Icon("route", place::Left(36, 0, 52, 52), palette::ink);
  strip.EntersFrom({0, -40});
  return strip;
}

Ui BuildPathControlsPlate(Ui layer) {
  // The plate's parent is the screen less the bars and a margin of 16, so a position within it is
  // measured clear of both bars.
  const Placement room = place::Fill(16, metric::barHeight + 16, 16, metric::barHeight + 16);
  // Two buttons with a gap between them and at either side: 2 * 124 + 3 * 10 = 278 wide. The
  // height is the name's line, a button and the gap below it.
  const Placement plate = place::Center(0, 0, 2 * pathButtonWidth + 3 * pathButtonGap,
                                        endNameHeight + metric::touch + pathButtonGap);
  return layer.Group("Clear Of The Bars", room).Panel("Path Controls", plate, palette::ink);
}

// One of the faces that the undo button wears in turn.
Object& AddUndoFace(const ButtonUi& undo, std::string_view icon, std::string_view key) {
  // Both faces are groups on the same button content and lie in the same place, so only one should
  // be active at a time.
  const Ui face = Ui(undo.face.Content()).Group("Undo Face");
  face.Icon(icon, place::Center(0, 15, 46, 46));
  face.Term(key, place::Center(0, -25, 0, type::caption.size).Across(5), type::caption.Centered());
  return face;
}

// The widgets are made before the builder, which takes them in its view, and the taps are attached
// after it, since they need it as their target.
RouteBuilderUI& BuildPathControls(const GameplayLayers& layers, const World& world) {
  const Ui endMark = BuildPathEndMark(layers.route);
  const Ui strip = BuildInstructionStrip(layers.route);
  auto& instruction = strip.Label(place::Fill(112, 8, 272, 8), type::strong.In(palette::ink));
  const ButtonUi exit =
      strip.Button("Cancel Route", place::Right(0, 0, 208, metric::touch)).WithCaption("COMMON_CANCEL");

  const Ui plate = BuildPathControlsPlate(layers.route);
  auto& endName =
      plate.Label(place::TopEdge(2, endNameHeight, 20, 20), type::smallLabel.Centered().In(palette::brass));
  const ButtonUi undo =
      plate.Button("Undo", place::BottomLeft(pathButtonGap, pathButtonGap, pathButtonWidth, metric::touch));
  const ButtonUi confirm = plate.Button(
      "Confirm Route", place::BottomRight(pathButtonGap, pathButtonGap, pathButtonWidth, metric::touch),
      button_style::main);
  confirm.WithIconOver("check", "COMMON_CONFIRM");

  auto& builder = layers.route.Add<RouteBuilderUI>(
      RouteBuilderUI::View{instruction, confirm, undo, exit, AddUndoFace(undo, "undo", "ROUTE_BUILDER_UNDO"),
                           AddUndoFace(undo, "close", "ROUTE_BUILDER_LEAVE"), plate});
  // The anchor gets every node, seas included, unlike the region buttons.
  plate.Add<RouteButtonsAnchor>(RouteButtonsAnchor::View{endMark, endName}, builder, world.nodes);
  undo.OnTap(builder, &RouteBuilderUI::RemoveLastNode);
  exit.OnTap(builder, &RouteBuilderUI::ExitBuilding);
  // A tap on confirm does not finish the route; it opens a panel on the confirm layer, above which
  // the builder knows nothing of the outcome until that panel acts.
  confirm.OnTap(BuildPathPanels(layers.confirm, builder), &AddRoutePanelUI::OpenPanel);
  return builder;
}

// A plus sign, shown on an offered region that the product does not reach yet.
void BuildDestinationMarker(Ui mark, Node& node) {
  const Ui marker = mark.Group("Destination Marker", place::Center(0, 0, 52, 52));
  // The larger disc takes the touches for the marker. The one laid on it is 4 smaller on every
  // side, which leaves an ink rim.
  marker.Icon("disc", place::Fill(), palette::ink).blocksTouches = true;
  marker.Icon("disc", place::Fill(4));
  marker.Line(place::Center(0, 0, 26, 6), palette::ink);
  marker.Line(place::Center(0, 0, 6, 26), palette::ink);

  auto& button = marker.Add<engine::Button>();
  auto& nodeUI = mark.Add<RouteNodeUI>(marker, button);
  // The node is set before the button is listened to, so that no tap can arrive without one.
  nodeUI.Init(node);
  nodeUI.Listen(button.clicked, &RouteNodeUI::OnNodeSelected);
}

Object& BuildOfferMark(Ui marks, Region& region, Vec2 anchor) {
  const Ui mark = marks.Group(region.RegionName() + " Offer", {.position = anchor});
  mark.Add<MapMark>();
  BuildDestinationMarker(mark, region.node);
  return mark;
}

void BuildRegionButtons(Ui sheet, const World& world, const WorldMap& map, const RouteBuilderUI& builder) {
  // Land and marks are kept in separate groups, so that the shape of a region added later cannot
  // cover the mark of an earlier one.
  const Ui land = sheet.Group("Land");
  const Ui marks = sheet.OnGestureLayer("Offer Marks", Layer::MapMarks);
  // Only regions get a button and an offer mark; the seas get neither here.
  for (Region* region : world.regions) {
    RegionShape& shape = map.AddRegionButton(land, *region);
    shape.color = palette::line;
    // The mark is placed by the region's name, which must therefore be known to the map's layout.
    Object& mark = BuildOfferMark(marks, *region, map.layout->AnchorOf(region->RegionName()));
    auto& button = shape.Owner().Add<RouteRegionButtonUI>(builder, region->node, mark);
    button.routeSelectedNodeColor = palette::brass;
    button.selectedFadeEffectTime = 1.6F;
    button.selectedFadeEffectMax = 0.45F;
  }
}

}  // namespace

RouteBuilderUI& BuildRouteBuilder(const GameplayLayers& layers, const World& world, const WorldMap& map) {
  RouteBuilderUI& builder = BuildPathControls(layers, world);
  BuildRegionButtons(map.AddOverlay(layers.route), world, map, builder);
  return builder;
}

}  // namespace game
