#include "game/ui/map/routes/UIPathRibbonTiled.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/ui/Painter.hpp"
#include "game/ui/map/MapMark.hpp"

namespace game {

void UIPathRibbonTiled::SetPathWorld(int curvePoints, Vec2 start, Vec2 end, Vec2 mid) {
  tileLength = startingTileLength;
  scrollSpeed = startingScrollSpeed;
  worldPath = Polyline::Through(start, mid, end, curvePoints).Points();
  RefreshFromWorld();
}

void UIPathRibbonTiled::SetPath(std::span<const Object* const> rects) {
  worldPath.clear();
  for (const Object* rect : rects) {
    if (rect != nullptr) {
      worldPath.push_back(rect->WorldRect().Center());
    }
  }
  RefreshFromWorld();
}

void UIPathRibbonTiled::RefreshFromWorld() {
  RebuildRibbonSamples(RebuildLocalPath());
}

void UIPathRibbonTiled::SetPathUsage(int activeUsage, int inactiveUsage) {
  constexpr int mostRoutesShown = 3;
  const int total = activeUsage + inactiveUsage;
  if (total <= 0) {
    SetEnabled(false);
    return;
  }
  Show(inactiveUsage > 0 ? pausedColor : baseColor,
       startingTileLength / static_cast<float>(std::min(total, mostRoutesShown)),
       activeUsage > 0 ? startingScrollSpeed : 0);
}

bool UIPathRibbonTiled::RefreshMesh() {
  if (!tileTexture || tileLength <= 0 || halfWidth <= 0) {
    return false;
  }
  const float markScale = MarkScaleAt(gameScale.Value());
  if (mesh.vertices.empty() || meshColor != color || meshHalfWidth != halfWidth * markScale) {
    meshColor = color;
    meshHalfWidth = halfWidth * markScale;
    FillMesh();
  }
  return true;
}

void UIPathRibbonTiled::Draw(engine::Painter& painter) {
  if (!RefreshMesh()) {
    return;
  }
  const float markScale = MarkScaleAt(gameScale.Value());
  const float offset = phase / tileLength - std::floor(phase / tileLength);
  painter.DrawMesh(mesh, tileTexture, {{offset, 0}, {offset + 1 / (tileLength * markScale), 1}}, true);
}

void UIPathRibbonTiled::DrawBand(engine::Painter& painter, const core::Affine& toPainter) {
  if (!RefreshMesh()) {
    return;
  }
  DrawEnds(painter, toPainter);
  engine::Mesh placed = band;
  for (engine::Vertex& vertex : placed.vertices) {
    vertex.position = toPainter(vertex.position);
  }
  painter.DrawMesh(placed);
}

// A round end under the band at each node, so that legs that meet there at an angle join without a notch
// on the outside of the turn or a corner poking out on the inside. Ends cut at the map's edge stay square. A
// picture of a disc is one rectangle of the atlas, where a shape as round would be a hundred corners a frame.
void UIPathRibbonTiled::DrawEnds(engine::Painter& painter, const core::Affine& toPainter) const {
  const float radius = meshHalfWidth * bandShare * glm::length(toPainter.xAxis);
  const core::Color look = BandLook();
  for (const WorldWrap::Piece& piece : pieces) {
    for (const Vec2& end : {piece.line.Points().front(), piece.line.Points().back()}) {
      if (wrap.width <= 0 || std::abs(std::abs(end.x) - wrap.width / 2) >= 0.01F) {
        painter.DrawPicture(endPicture, core::Rect::Around(toPainter(end), Vec2(2 * radius)), look);
      }
    }
  }
}

void UIPathRibbonTiled::Update() {
  if (!paused.Value()) {
    phase += scrollSpeed * Time().RealDelta();
  }
}

void UIPathRibbonTiled::Show(core::Color look, float length, float speed) {
  color = look;
  tileLength = length;
  scrollSpeed = speed;
  SetEnabled(true);
}

Polyline UIPathRibbonTiled::RebuildLocalPath() const {
  constexpr float leastSquaredStep = 0.0005F;
  const core::Affine toLocal = Owner().ToWorld().Inverse();
  std::vector<Vec2> localPath;
  for (const Vec2& worldPoint : worldPath) {
    const Vec2 point = toLocal(worldPoint);
    if (localPath.empty() ||
        glm::dot(point - localPath.back(), point - localPath.back()) >= leastSquaredStep) {
      localPath.push_back(point);
    }
  }
  return Polyline(std::move(localPath));
}

void UIPathRibbonTiled::RebuildRibbonSamples(const Polyline& localPath) {
  centers = localPath.Resampled(static_cast<float>(samplesPer100px) / 100);
  pieces = wrap.Pieces(centers);
  mesh.Clear();
}

// The band's ink stays at least `leastBandAlpha` when the ribbon is dimmed, so that a route still reads over
// the darkest land, such as a secured region.
core::Color UIPathRibbonTiled::BandLook() const {
  return {bandColor.r * color.r, bandColor.g * color.g, bandColor.b * color.b,
          std::max(color.a, leastBandAlpha)};
}

void UIPathRibbonTiled::FillMesh() {
  mesh.Clear();
  band.Clear();
  const bool fades = wrap.Leaves(centers.Points());
  for (const WorldWrap::Piece& piece : pieces) {
    FillStrip(piece, fades);
  }
}

// Where a ribbon crosses the map's edge its pieces fade, in steps fine enough for the fade to look smooth.
void UIPathRibbonTiled::FillStrip(const WorldWrap::Piece& piece, bool fades) {
  constexpr float fadeStepsPerUnit = 1.0F / 12;
  const Polyline line = fades ? piece.line.Resampled(fadeStepsPerUnit) : piece.line;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t i = 0; i < line.Points().size(); ++i) {
    const Vec2 point = line.Points()[i];
    const Vec2 tangent = line.TangentAt(i);
    const Vec2 left = Vec2{-tangent.y, tangent.x} * meshHalfWidth;
    const float along = piece.start + line.DistanceOf(i);
    const float visibility = fades ? wrap.Visibility(point) : 1;
    const core::Color32 look = meshColor.WithAlpha(meshColor.a * visibility).ToBytes();
    const core::Color32 under = BandLook().WithAlpha(BandLook().a * visibility).ToBytes();
    mesh.vertices.push_back({point - left, {along, 0}, look});
    mesh.vertices.push_back({point + left, {along, 1}, look});
    band.vertices.push_back({point - left * bandShare, {}, under});
    band.vertices.push_back({point + left * bandShare, {}, under});
    if (i > 0) {
      const std::uint32_t at = first + 2 * i;
      mesh.indices.insert(mesh.indices.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
      band.indices.insert(band.indices.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
    }
  }
}

void RibbonBands::Draw(engine::Painter& painter) {
  const core::Affine fromWorld = Owner().ToWorld().Inverse();
  for (const auto& child : Owner().Children()) {
    auto* ribbon = child->IsActive() ? child->Get<UIPathRibbonTiled>() : nullptr;
    if (ribbon != nullptr && ribbon->IsActive()) {
      ribbon->DrawBand(painter, fromWorld * child->ToWorld());
    }
  }
}

}  // namespace game
