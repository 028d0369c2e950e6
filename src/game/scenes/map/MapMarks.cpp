/*
 * Puts everything on the map that stands for the state of the world: markers on nodes, ribbons and
 * planes along routes, particles over regions and the reward bubble. The builders set up looks and
 * tuning, then leave the behaviour to the components they attach. Regions get pointers back to
 * their marker and to the shared particle spawner. Positions come from the MapLayout, which is
 * asked by node name, so the names in the world and the layout must agree.
 */
#include "game/scenes/map/MapMarks.hpp"

#include <memory>

#include "game/ui/map/MapMark.hpp"
#include "game/ui/map/PresenceParticleSpawner.hpp"
#include "game/ui/map/RegionMarkerUI.hpp"
#include "game/ui/map/RewardBubbleSpawner.hpp"
#include "game/ui/map/routes/NodeConnectionUI.hpp"
#include "game/ui/map/routes/UIPathPlaneSpawner.hpp"

namespace game {
namespace {

// An icon on an ink disc with a rim.
Ui MapBadge(Ui parent, std::string name, float size, std::string_view icon, Color color, Color rim) {
  // The discs are stacked from the back: shadow, rim, ink, then the icon. At size 52 the ink disc
  // is about 45 across, which leaves a rim of roughly 3.4, and the icon is about 31.
  const Ui badge = parent.Group(std::move(name), place::Square(size));
  badge.Icon("disc", place::Square(size, {2, -3}), palette::shadow);
  badge.Icon("disc", place::Square(size), rim);
  badge.Icon("disc", place::Square(size * 0.87F), palette::ink);
  badge.Icon(icon, place::Square(size * 0.6F), color);
  return badge;
}

// Builds four marks on the same spot, a dot, a route end and two laboratory badges, and hands them
// to RegionMarkerUI as its view. The region keeps a pointer to that component in labIcon.
void BuildRegionMarker(Ui marker, Region& region) {
  Object& dot = marker.Icon("disc", place::Square(12), palette::ink.WithAlpha(0.55F)).Owner();
  const Ui routeEnd = marker.Group("Route End");
  routeEnd.Icon("disc", place::Square(30), palette::ink);
  routeEnd.Icon("disc", place::Square(16));
  const Ui lab = MapBadge(marker, "Laboratory Marker", 52, "laboratory", palette::brass, palette::cream);
  const Ui local =
      MapBadge(marker, "Local Laboratory Marker", 38, "local_laboratory", palette::cream, palette::ink);
  region.labIcon = &marker.Add<RegionMarkerUI>(region, RegionMarkerUI::View{dot, routeEnd, lab, local});
}

void BuildPortMarker(Ui marker, Node& sea) {
  const Ui port = MapBadge(marker, "Port Marker", 38, "anchor", palette::dim, palette::line);
  // The node does the watching, not the badge that the callback switches on and off. The Ui handle
  // is captured by value, since the local one ends with this function.
  sea.Watch(marker.Catalogue().seaRoutesEnabled, [port](bool enabled) { port->SetActive(enabled); });
}

// Gives a link's ribbon the look that all routes share. What differs between links, such as the
// midpoint and the number of curve points, is set on the NodeConnectionUI in BuildRibbons.
UIPathRibbonTiled& AddRibbonBand(Ui connection, engine::Picture tile, WorldWrap wrap) {
  auto& band = connection.Add<UIPathRibbonTiled>(tile);
  band.endPicture = connection.LoadIcon("disc");
  band.wrap = wrap;
  band.bandColor = palette::ink;
  band.bandShare = 28.0F / 32;  // As drawn in the tile.
  band.leastBandAlpha = 0.6F;
  band.startingTileLength = 22;
  band.halfWidth = 8.5F;
  band.startingScrollSpeed = -32;
  band.baseColor = palette::brass;
  band.pausedColor = palette::idle;
  band.buildingColor = palette::cream;
  band.unselectedAlpha = 0.35F;
  band.samplesPer100px = 2;
  return band;
}

// The seconds between two take-offs from one laboratory, in which the first plane clears its disc.
constexpr float takeOffSpacing = 2.5F;

// Makes the spawner that flies planes along one route. Each spawner holds a share in the same
// Runways, which keeps take-offs spaced across routes and lives as long as something still holds
// it.
Object& AddRoutePlane(Ui planes, Object& start, Object& end, WorldWrap wrap,
                      const std::shared_ptr<Runways>& runways) {
  return planes->Instantiate([&](Ui parent) -> Object& {
    auto& spawner = parent.Group("Flights").Add<UIPathPlaneSpawner>();
    spawner.start = &start;
    spawner.end = &end;
    spawner.wrap = wrap;
    spawner.runways = runways;
    spawner.planeTexture = parent.LoadPicture("World/plane");
    spawner.iconSize = {74, 74};
    spawner.sizeRange = {1, 1.25F};
    spawner.speedPixelsPerSecond = 90;
    return spawner.Owner();
  });
}

// Money rises from just above a region's mark, clear of a laboratory's disc, which it would otherwise cover.
constexpr float moneyRise = 50;
// With a rise of 50, the coins start between 46 and 54 above the mark.
constexpr float moneySpread = 4;  // Up or down from there, so that the rise stays clear of the disc.

Object& AddMoneyParticle(Ui parent) {
  const Ui particle = parent.Group("Money Particle", place::Square(28));
  // The ink copy goes in first, 2 to the right and 2 down, and serves as a shadow for the brass
  // one.
  particle.Icon("money", place::Square(28, {2, moneyRise - 2}), palette::ink);
  particle.Icon("money", place::Square(28, {0, moneyRise}), palette::brass);
  return particle;
}

// A badge that tells of something going up or down.
engine::Template TrendParticle(std::string_view icon, Color color, std::string_view arrow, Color arrowColor) {
  // Captures by value because the template is called after this function has returned. A
  // string_view copies no characters, so the names must outlive the template; the literals passed
  // in BuildParticles do.
  return [=](Ui parent) -> Object& {
    const Ui badge = MapBadge(parent, fmt::format("{} {}", icon, arrow), 56, icon, color, color);
    // The small disc is centred 28 to the right, on the edge of the badge of 56, so the arrow
    // overlaps the rim.
    badge.Icon("disc", place::Square(32, {28, 16}), palette::ink);
    badge.Icon(arrow, place::Square(18, {28, 16}), arrowColor);
    return badge;
  };
}

}  // namespace

// Moves each node's own anchor onto the map and builds its marker as a child. A node without a
// region counts as a sea node and gets a port.
void BuildMarkers(Ui parent, const World& world, const MapLayout& layout) {
  for (Node* node : world.nodes) {
    node->visualAnchor.SetParent(parent);
    // Set after the parent, because a local position is measured from it.
    node->visualAnchor.SetLocalPosition(layout.AnchorOf(node->Owner().name));
    const Ui marker = Ui(node->visualAnchor).Group("Marker");
    marker.Add<MapMark>();
    if (Region* region = node->GetRegion()) {
      BuildRegionMarker(marker, *region);
    } else {
      BuildPortMarker(marker, *node);
    }
  }
}

// Makes one link for each entry in a node's connections. Two nodes that list each other therefore
// get two links, one for each direction.
void BuildRibbons(Ui parent, Ui planes, const World& world, const MapLayout& layout) {
  const engine::Picture tile = parent.LoadPicture("World/ribbon");
  const WorldWrap wrap{.width = layout.rect.Width()};
  parent.Add<RibbonBands>();
  // One Runways for the whole map, so that routes leaving the same laboratory wait for each other.
  const auto runways = std::make_shared<Runways>(takeOffSpacing);
  // Captures copies of the handles and of the shared pointer, so the connections can keep calling
  // it after this function ends.
  const auto addPlane = [planes, wrap, runways](Object& start, Object& end) -> Object& {
    return AddRoutePlane(planes, start, end, wrap, runways);
  };
  for (Node* origin : world.nodes) {
    for (Node* dest : origin->connections) {
      const Ui link = parent.Group(fmt::format("{} to {}", origin->Owner().name, dest->Owner().name), {});
      auto& connection =
          link.Add<NodeConnectionUI>(*origin, *dest, AddRibbonBand(link, tile, wrap), addPlane);
      connection.midPoint = layout.MidPointOf(origin->Owner().name, dest->Owner().name);
      // A link between two regions gets 12 points; one with a sea node at either end gets 28.
      connection.curvePoints = origin->GetRegion() != nullptr && dest->GetRegion() != nullptr ? 12 : 28;
    }
  }
}

// One spawner serves all the regions, each of which receives a pointer to it at the end.
void BuildParticles(Ui parent, const World& world) {
  auto& particles = parent.Add<PresenceParticleSpawner>();
  particles.spawnIntervalRange = {0.15F, 0.35F};
  particles.spawnArea = {34, moneySpread};
  particles.severityLifetimeMultiplier = 2;
  particles.severityMovementMultiplier = 0.7F;
  particles.moneyPrefab = AddMoneyParticle;
  // The arrow's colour tells good from bad, not up from down: rising police is a loss, while
  // falling police or notoriety is a gain.
  particles.policeIncreasePrefab = TrendParticle("police", palette::police, "triangle_up", palette::loss);
  particles.cartelIncreasePrefab = TrendParticle("cartel", palette::cartel, "triangle_up", palette::loss);
  particles.policeDecreasePrefab = TrendParticle("police", palette::police, "triangle_down", palette::gain);
  particles.cartelDecreasePrefab = TrendParticle("cartel", palette::cartel, "triangle_down", palette::gain);
  particles.loyaltyPrefab = TrendParticle("loyalty", palette::brass, "triangle_up", palette::gain);
  particles.notorietyPrefab = TrendParticle("notoriety", palette::notoriety, "triangle_down", palette::gain);
  particles.capturePrefab = TrendParticle("capture", palette::police, "triangle_down", palette::gain);
  particles.tokensPrefab = TrendParticle("tokens", palette::mobster, "triangle_up", palette::gain);
  for (Region* region : world.regions) {
    region->regionParticleSystem = &particles;
  }
}

// The bubble's origin is the point that its tip stands over.
void BuildRewardBubble(Ui parent, Ui rules) {
  const Ui root = parent.Group("Reward Bubble", {});
  const Ui mark = root.Group("Mark");
  mark.Add<MapMark>();
  // The head is raised by 82 while the root stays on the map point. The bubble picture is 117 high
  // and set 10.5 lower, so its lower edge lies 82 - 10.5 - 58.5 = 13 above that point.
  const Ui head = mark.Group("Head", place::Square(120, {0, 82}));
  head.Add<engine::TouchArea>();
  head.Icon("glow", place::Square(210), palette::brass);
  head.Icon("bubble", place::Square(117, {0, -10.5F}));
  auto& face = head.Icon("disc", place::Square(82));
  auto& bubble = root.Add<RewardBubble>(head.Icon("", place::Square(54), palette::ink), face);
  const auto tokenLook = [root](Personality personality) {
    return RewardBubble::Look{root.LoadIcon(LookOf(personality).emblem), LookOf(personality).color};
  };
  // The looks are told apart by position alone: money, loyalty, then the three tokens. Keep this
  // order in step with how RewardBubble picks among them.
  bubble.looks = {{{root.LoadIcon("money"), palette::brass},
                   {root.LoadIcon("loyalty"), palette::brass},
                   tokenLook(Personality::MOBSTER),
                   tokenLook(Personality::SCHEMER),
                   tokenLook(Personality::SUBTERFUGE)}};
  bubble.lifetime = 3.5F;
  bubble.moneyReward = 400;
  bubble.loyaltyReward = 0.02F;

  auto& button = root.Add<engine::Button>();
  bubble.Listen(button.clicked, &RewardBubble::OnClick);
  AddSound(root, "bubble_pop").Listen(button.clicked, &SFXSingle::Play);
  // The bubble starts hidden, and this comes after its button and sound have been connected.
  root->SetActive(false);

  // The spawner lives under the rules and not under the bubble, so switching the bubble off leaves
  // it active. It is given this one bubble to work with.
  const Ui spawner = rules.Group("Reward Bubble Spawner");
  spawner.Add<RewardBubbleSpawner>(bubble, AddSound(spawner, "bubble_appear")).spawnRate = {18, 32};
}

}  // namespace game
