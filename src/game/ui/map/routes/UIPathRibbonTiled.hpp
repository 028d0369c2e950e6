#pragma once

#include <span>
#include <vector>

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/map/routes/Polyline.hpp"
#include "game/ui/map/routes/WorldWrap.hpp"

namespace game {

// A band along a path, covered by a repeating tile that flows from its start to its end. Its lengths are in
// the units of the map's marks. The band under the tile, with a round end at each node, is drawn by the
// `RibbonBands` of its parent.
class UIPathRibbonTiled final : public engine::Graphic {
 public:
  UIPathRibbonTiled(Object& owner, engine::Picture tileTexture) : Graphic(owner), tileTexture(tileTexture) {}

  engine::Picture tileTexture;
  engine::Picture endPicture;  // A disc, laid under the band at each end.
  float startingTileLength = 64;
  float halfWidth = 16;
  float startingScrollSpeed = -100;
  core::Color baseColor;
  core::Color pausedColor{0, 1, 0, 1};
  core::Color buildingColor{0, 0, 1, 1};
  float unselectedAlpha = 0.3F;
  int samplesPer100px = 6;
  WorldWrap wrap;
  core::Color bandColor{0, 0, 0, 1};  // The colour of the band under the tile's pattern,
  float bandShare = 1;                // and the share of the ribbon's width that it covers.
  float leastBandAlpha = 0;

  // The curve that passes through `mid` halfway; all three points are on the canvas.
  void SetPathWorld(int curvePoints, Vec2 start, Vec2 end, Vec2 mid);

  // Straight lines between the centres of the objects, of which any may be null.
  void SetPath(std::span<const Object* const> rects);

  // Lays the ribbon over the canvas points it was last given, wherever its object has moved since.
  void RefreshFromWorld();

  // The more routes, the closer the tiles; with none, the ribbon is hidden.
  void SetPathUsage(int activeUsage, int inactiveUsage);
  void SetPathBuilderUsage() { Show(buildingColor, startingTileLength, startingScrollSpeed); }
  void SetFocusedAlpha() { color.a = 1; }
  void SetUnfocusedAlpha() { color.a = unselectedAlpha; }

  // The centre line, which may run off the map where it crosses its edge, and the parts of it that are drawn.
  const Polyline& Centers() const { return centers; }
  const std::vector<WorldWrap::Piece>& Pieces() const { return pieces; }
  float TileLength() const { return tileLength; }
  float Phase() const { return phase; }

  void Draw(engine::Painter& painter) override;

  // The band and its round ends, for a painter of another object, whose plane `toPainter` leads to.
  void DrawBand(engine::Painter& painter, const core::Affine& toPainter);

 private:
  void Update() override;
  void Show(core::Color look, float length, float speed);
  Polyline RebuildLocalPath() const;
  void RebuildRibbonSamples(const Polyline& localPath);
  // False when there is nothing to draw.
  bool RefreshMesh();
  void FillMesh();
  void FillStrip(const WorldWrap::Piece& piece, bool fades);
  void DrawEnds(engine::Painter& painter, const core::Affine& toPainter) const;
  core::Color BandLook() const;

  BoolVariable& paused = Service<Shared>().paused;
  FloatVariable& gameScale = Service<Shared>().gameScale;

  float tileLength = 0;
  float scrollSpeed = 0;
  float phase = 0;
  std::vector<Vec2> worldPath;
  Polyline centers;
  std::vector<WorldWrap::Piece> pieces;

  // The mesh is kept while the tile scrolls, and filled again when the path or one of these changes.
  engine::Mesh mesh;
  engine::Mesh band;
  core::Color meshColor;
  float meshHalfWidth = 0;
};

// Draws the bands of the ribbons on its object's children before any of their tiles, so that the bands take
// one draw call and the tiles another, however many ribbons there are. A tile still covers the bands of the
// ribbons it crosses, as its picture holds a band of its own.
class RibbonBands final : public engine::Graphic {
 public:
  using Graphic::Graphic;

  void Draw(engine::Painter& painter) override;
};

}  // namespace game
