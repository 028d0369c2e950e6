/*
 * Reads the map's geometry from JSON and answers questions about it by name or by point. Parse
 * turns flat lists of numbers into points and rectangles, and rejects malformed lists and colours
 * while loading. Lookups then search the finished layout in order, and the search by point relies
 * on the signed distance that each land computes from its outlines.
 */
#include "game/ui/map/MapLayout.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/Error.hpp"
#include "core/Record.hpp"

namespace game {
namespace {

using core::JsonValue, core::Rect, core::Vec2;

// The file lists points and rectangles as bare numbers, `perItem` for each.
std::vector<float> ReadNumbers(const JsonValue& json, std::size_t perItem) {
  std::vector<float> numbers;
  core::ReadJson(json, numbers);
  // Refusing an empty list is what lets callers take the front of the result, and lets DistanceTo
  // take the back of an outline.
  if (numbers.empty() || numbers.size() % perItem != 0) {
    json.Fail(fmt::format("expected numbers in groups of {}", perItem));
  }
  return numbers;
}

std::vector<Vec2> ReadPoints(const JsonValue& json) {
  const std::vector<float> numbers = ReadNumbers(json, 2);
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) {
    points.emplace_back(numbers[i], numbers[i + 1]);
  }
  return points;
}

std::vector<Rect> ReadRects(const JsonValue& json) {
  const std::vector<float> numbers = ReadNumbers(json, 4);
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < numbers.size(); i += 4) {
    const Vec2 corner{numbers[i], numbers[i + 1]};
    // The last two numbers are a size, not a corner: 10, 20, 30, 5 gives the corners (10, 20) and
    // (40, 25).
    rects.push_back({corner, corner + Vec2{numbers[i + 2], numbers[i + 3]}});
  }
  return rects;
}

core::Color ReadColor(const JsonValue& json) {
  const std::string text = json.AsString();
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // The length is tested first, so skipping the leading character stays within the text. Stopping
  // short of the end means a character that is not a hex digit, as in "#12G456".
  if (text.size() != 7 || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    json.Fail("expected a colour such as #D2C48A");
  }
  return core::Color::Hex(rgb);
}

MapLayout::Place ReadPlace(const JsonValue& json) {
  return {json["name"].AsString(), ReadPoints(json["anchor"]).front()};
}

MapLayout::Land ReadLand(const JsonValue& json, Vec2 atlasSize) {
  const Rect texels = ReadRects(json["atlasRect"]).front();
  // Turns the vertical axis over, which is why the lower corner below takes the larger y. In an
  // atlas 100 high, texels from y 20 to 60 become 0.4 to 0.8.
  const auto toUv = [atlasSize](float x, float y) { return Vec2{x, atlasSize.y - y} / atlasSize; };
  MapLayout::Land land{ReadPlace(json),
                       ReadColor(json["color"]),
                       ReadRects(json["rect"]).front(),
                       {toUv(texels.min.x, texels.max.y), toUv(texels.max.x, texels.min.y)},
                       ReadRects(json["tiles"]),
                       {}};
  for (const JsonValue& outline : json["outlines"].Items()) {
    land.outlines.push_back(ReadPoints(outline));
  }
  return land;
}

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  // How far along the edge the point projects. Clamping it keeps the nearest spot on the edge:
  // from (15, 0) to the edge (0, 0)-(10, 0), 1.5 becomes 1 and the distance is 5. An edge without
  // length has no direction to divide by, so its start is used.
  const float share = from != to ? glm::dot(point - from, edge) / glm::dot(edge, edge) : 0;
  return glm::distance(point, from + edge * core::Clamp01(share));
}

// Nearly every edge of an outline lies too far above or below a point to be worth measuring.
bool IsLevelWith(Vec2 point, Vec2 from, Vec2 to, float within) {
  return std::min(from.y, to.y) - point.y <= within && point.y - std::max(from.y, to.y) <= within;
}

// Tells whether a ray from the point towards greater x crosses the edge. An end level with the
// point counts as not above it, so a corner where two edges meet is not counted twice, and a level
// edge is left out before it could divide by zero.
bool PassesRightOf(Vec2 point, Vec2 from, Vec2 to) {
  return (from.y > point.y) != (to.y > point.y) &&
         point.x < core::Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace

// Measures the edges and counts ray crossings in one pass. The count runs over all outlines
// together, so a point within an outline nested in another is outside again, as in a lake.
float MapLayout::Land::DistanceTo(Vec2 point) const {
  float distance = std::numeric_limits<float>::max();
  bool inside = false;
  for (const std::vector<Vec2>& outline : outlines) {
    // Starting from the last point closes the outline without repeating its first point in the
    // file.
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
      // Skipping cannot upset the crossing count: an edge that the ray crosses spans the point's
      // height, so it passes this test however small the distance has become.
      if (IsLevelWith(point, from, to, distance)) {
        distance = std::min(distance, DistanceToEdge(point, from, to));
        inside = inside != PassesRightOf(point, from, to);
      }
      from = to;
    }
  }
  return inside ? -distance : distance;
}

MapLayout MapLayout::Parse(const engine::TextAsset& file) {
  const JsonValue json = JsonValue::Parse(file.text, file.source);
  MapLayout layout;
  layout.source = file.source;
  layout.rect = ReadRects(json["rect"]).front();
  layout.coastTiles = ReadRects(json["coastTiles"]);
  layout.openTiles = ReadRects(json["openTiles"]);
  for (const JsonValue& region : json["regions"].Items()) {
    layout.regions.push_back(ReadLand(region, ReadPoints(json["atlasSize"]).front()));
  }
  for (const JsonValue& sea : json["seas"].Items()) {
    layout.seas.push_back(ReadPlace(sea));
  }
  for (const JsonValue& ribbon : json["ribbons"].Items()) {
    layout.ribbons.push_back(
        {ribbon["origin"].AsString(), ribbon["dest"].AsString(), ReadPoints(ribbon["midPoint"]).front()});
  }
  return layout;
}

const MapLayout::Land& MapLayout::LandOf(const std::string& region) const {
  const auto land = std::ranges::find(regions, region, &Land::name);
  if (land == regions.end()) {
    throw core::Error("{}: '{}' is not on the map", source, region);
  }
  return *land;
}

// Seas are searched first, so an unknown name ends in the error that LandOf throws.
Vec2 MapLayout::AnchorOf(const std::string& node) const {
  const auto sea = std::ranges::find(seas, node, &Place::name);
  return sea != seas.end() ? sea->anchor : LandOf(node).anchor;
}

Vec2 MapLayout::MidPointOf(const std::string& origin, const std::string& dest) const {
  // Direction matters: a ribbon from A to B does not answer for B to A.
  const auto ribbon = std::ranges::find_if(
      ribbons, [&](const Ribbon& each) { return each.origin == origin && each.dest == dest; });
  if (ribbon == ribbons.end()) {
    throw core::Error("{}: no ribbon leads from '{}' to '{}'", source, origin, dest);
  }
  return ribbon->midPoint;
}

const MapLayout::Land* MapLayout::LandNear(Vec2 point, float reach) const {
  const Land* nearest = nullptr;
  // `reach` shrinks to the best distance so far: from 30, a land at 12 lowers it to 12, and a
  // later one at 20 is passed over. It stops at 0 once the point is inside a land, after which
  // only another land that contains the point can replace it. A land whose widened rectangle
  // misses the point gets `reach` itself and so fails the strict comparison.
  for (const Land& land : regions) {
    const float distance = land.rect.Inset(-reach).Contains(point) ? land.DistanceTo(point) : reach;
    if (distance < reach) {
      nearest = &land;
      reach = std::max(distance, 0.0F);
    }
  }
  return nearest;
}

}  // namespace game
