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

void UIPathRibbonTiled::Draw(engine::Painter& painter) {
  if (!tileTexture || tileLength <= 0 || halfWidth <= 0) {
    return;
  }
  const float markScale = MarkScaleAt(gameScale.Value());
  if (mesh.vertices.empty() || meshColor != color || meshHalfWidth != halfWidth * markScale) {
    meshColor = color;
    meshHalfWidth = halfWidth * markScale;
    FillMesh();
  }
  const float offset = phase / tileLength - std::floor(phase / tileLength);
  painter.DrawMesh(mesh, tileTexture, {{offset, 0}, {offset + 1 / (tileLength * markScale), 1}}, true);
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

void UIPathRibbonTiled::FillMesh() {
  mesh.Clear();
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
    const core::Color32 look =
        meshColor.WithAlpha(meshColor.a * (fades ? wrap.Visibility(point) : 1)).ToBytes();
    mesh.vertices.push_back({point - left, {along, 0}, look});
    mesh.vertices.push_back({point + left, {along, 1}, look});
    if (i > 0) {
      const std::uint32_t at = first + 2 * i;
      mesh.indices.insert(mesh.indices.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
    }
  }
}

}  // namespace game
