/*
 * Builds the map from the outside in: a masked window, the camera's mount and map inside it, then
 * sea, marks and land on the map. BuildWorldMap parses one layout and shares it through the
 * WorldMap it returns, whose methods later add sheets, sidesteps and region shapes for other
 * screens. These methods rely on the nesting that BuildCamera sets up, window over mount over map,
 * and reach the window by going up two parents.
 */
#include "game/scenes/map/WorldMap.hpp"

#include "game/scenes/map/MapMarks.hpp"
#include "game/ui/map/MapMark.hpp"
#include "game/ui/map/RegionStripePattern.hpp"
#include "game/ui/map/RegionTintUI.hpp"
#include "game/ui/map/Sea.hpp"
#include "game/ui/map/camera/CameraMovement.hpp"
#include "game/ui/map/camera/ElementScaler.hpp"
#include "game/ui/map/camera/MapSidestep.hpp"
#include "game/ui/map/camera/ScaleManager.hpp"

namespace game {
namespace {

// Nothing is drawn behind the bars, which would only hide it again, until they go at the end of the game.
Ui WindowBetweenBars(Ui parent, std::string name, Layer layer) {
  const Ui window = parent.OnGestureLayer(std::move(name), layer);
  window->placement = place::Fill(0, metric::barHeight, 0, metric::barHeight);
  auto& mask = window.Add<engine::Mask>();
  for (VoidEvent* ending : {&window.Catalogue().winEvent, &window.Catalogue().loseEvent}) {
    mask.Listen(*ending, [&mask] { mask.SetEnabled(false); });
  }
  return window;
}

// A zoomed map may be dragged until its edge meets the area that no panel ever covers.
Ui BuildCamera(Ui window, const MapLayout& layout) {
  constexpr float chairmanWidth = 452;

  const Ui clearArea = window.Group("Clear Area", place::Fill(chairmanWidth, 0, metric::regionPanelWidth, 0));
  // The window is already short by both bars, so the map loses the same height. The mount in
  // between gives MapSidestep an object of its own to work on, apart from the map that
  // CameraMovement is given.
  const Ui map =
      window.Group("Map Mount").Group("Map", {.size = layout.rect.Size() - Vec2{0, 2 * metric::barHeight}});

  // With their product near 1, the map spreads as the fingers do.
  auto& zoom = window.Add<ScaleManager>();
  // 0.3 x 3.3 = 0.99, so a change to one factor calls for the inverse change to the other.
  zoom.lerpValue = 0.3F;
  zoom.pinchSensitivity = 3.3F;

  window.Add<CameraMovement>(*map, *clearArea).speed = 1200;
  // Zoom sets only the map's scale here; its position is left to CameraMovement.
  auto& scaler = map.Add<ElementScaler>(map.Catalogue().gameScale.changed);
  scaler.scalePosition = false;
  scaler.scaleLocalScale = true;
  return map;
}

engine::Button& BuildSea(Ui map, const MapLayout& layout) {
  const Ui sea = map.Group("Sea");
  auto& button = sea.Add<engine::Button>();
  sea.Add<Sea>(layout).Listen(button.clicked, [sea] { sea.Catalogue().selectedRegion.Set(nullptr); });
  return button;
}

// The shape's object must already carry a Button, as AddRegionButton sees to, because Get's result
// is used unchecked.
void BuildLand(RegionShape& shape, Region& region) {
  Object& land = shape.Owner();
  region.Listen(land.Get<engine::Button>()->clicked, &Region::SelectRegion);

  auto& tint = land.Add<RegionTintUI>(region, shape);
  tint.selectedFadeEffectTime = 2;
  tint.selectedFadeEffectMin = 0.82F;
  tint.controlledColor = palette::controlled;
  tint.fullControlColor = palette::secured;
  land.Add<RegionStripePattern>(region, shape).slideSpeed = 2.0F / 3;
}

}  // namespace

Ui WorldMap::AddOverlay(Ui layer) const {
  const Ui window = WindowBetweenBars(layer, "Map Overlay", Layer::MapOverlay);
  window.Add<engine::TouchArea>();
  // The sheet starts from the map's present placement, and MapFollower keeps it with the map from
  // then on.
  const Ui sheet = window.Group("Sheet", map->placement);
  sheet.Add<MapFollower>(*map);
  return sheet;
}

void WorldMap::MakeWayFor(const Object& panel) const {
  // Map to mount to window. The name "Clear Area" must stay the one that BuildCamera uses.
  Object& window = *map->Parent()->Parent();
  map->Parent()->Add<MapSidestep>(
      MapSidestep::View{panel, *window.Find("Clear Area"), *map, *window.Get<CameraMovement>()});
}

RegionShape& WorldMap::AddRegionButton(Ui sheet, const Region& region) const {
  const Ui button = sheet.Group(region.RegionName());
  button.Add<engine::Button>();
  return button.Add<RegionShape>(layout, region.RegionName());
}

WorldMap BuildWorldMap(const GameplayLayers& layers, const World& world) {
  const engine::TextAsset file = layers.map.Service<engine::Resources>().LoadText("World/layout");
  const auto layout = std::make_shared<const MapLayout>(MapLayout::Parse(file));
  const Ui map = BuildCamera(WindowBetweenBars(layers.map, "Map Window", Layer::Map), *layout);
  // Braces evaluate from left to right, so the sea is created before the marks. The land comes
  // after both, over the sea but still under the marks, which have a layer of their own.
  WorldMap drawn{map, layout, BuildSea(map, *layout), map.OnGestureLayer("Marks", Layer::MapMarks)};

  const Ui land = map.Group("Land");
  for (Region* region : world.regions) {
    BuildLand(drawn.AddRegionButton(land, *region), *region);
  }

  const Ui marks = drawn.marks;
  // A plane flies under the badges, so that none ever hides a laboratory: it comes out from under its disc.
  const Ui ribbons = marks.Group("Ribbons");
  // Groups are stacked in the order they are made, not filled: BuildRibbons runs after
  // BuildMarkers, yet its two groups lie beneath the markers.
  const Ui planes = marks.Group("Planes");
  BuildMarkers(marks.Group("Markers"), world, *layout);
  BuildRibbons(ribbons, planes, world, *layout);
  BuildParticles(marks.Group("Particles"), world);
  return drawn;
}

}  // namespace game
