#pragma once

#include <initializer_list>
#include <span>

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Element.hpp"

namespace engine {

// What a graphic draws with. It takes points in the object's own plane.
class Painter {
 public:
  Painter(DrawList& list, const Surface& surface, float pixelSize)
      : list(list), surface(surface), pixelSize(pixelSize) {}

  // The object's rectangle.
  const Rect& Bounds() const { return surface.rect; }

  const core::Affine& ToCanvas() const { return surface.toCanvas; }

  // How many pixels a unit of the object's plane covers.
  float PixelsPerUnit() const;

  void FillRect(const Rect& rect, Color color);

  // A convex shape, its corners anticlockwise. Slanted edges are smoothed.
  void FillPolygon(std::span<const Vec2> corners, Color color);
  void FillPolygon(std::initializer_list<Vec2> corners, Color color) {
    FillPolygon(std::span(corners.begin(), corners.size()), color);
  }

  // The mesh's texture coordinates are taken as shares of `uvRect`, which scales and scrolls the picture.
  void DrawMesh(const Mesh& mesh, Picture picture = {}, const Rect& uvRect = Rect::Unit(),
                bool repeats = false);

  void DrawMesh(const Mesh& mesh, Material material);

  void DrawPicture(Picture picture, const Rect& rect, Color color);
  void DrawWord(Font font, float size, const std::string& word, Vec2 baseline, Color color);

 private:
  core::Color32 Faded(Color color) const { return color.WithAlpha(color.a * surface.alpha).ToBytes(); }
  void Append(const Mesh& mesh, const Rect& uvRect);
  void Feather(Vec2 from, Vec2 to, core::Color32 color);
  void EndTriangles(std::size_t firstIndex, Picture picture, bool repeats);

  DrawList& list;
  const Surface& surface;
  float pixelSize;
};

}  // namespace engine
