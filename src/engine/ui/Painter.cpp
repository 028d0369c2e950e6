/*
 * Turns shapes, meshes, pictures and words into commands on the draw list, each with the surface's
 * clip. All triangles share one vertex and index buffer, and a command names its own span there,
 * so a method notes the index count before it appends and records the command afterwards. Triangle
 * vertices are moved to the canvas on the way in, while pictures and words carry their transform
 * in the command.
 */
#include "engine/ui/Painter.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float Painter::PixelsPerUnit() const {
  // The length of the x axis is canvas units per unit of the plane: 2 of them, with pixels 0.5
  // wide, make 4 pixels.
  return glm::length(surface.toCanvas.xAxis) / pixelSize;
}

void Painter::FillRect(const Rect& rect, Color color) {
  if (rect.IsEmpty()) {
    return;
  }
  // A thin line is a whole number of pixels thick, so that its weight does not depend on where it falls.
  const auto evened = [pixel = 1 / PixelsPerUnit()](float side) {
    // At 2 pixels per unit, a side of 0.6 is 1.2 pixels and becomes 1 pixel, or 0.5 units. Sides
    // of four pixels or more keep their exact length.
    return side < 4 * pixel ? std::max(std::round(side / pixel), 1.0F) * pixel : side;
  };
  const auto [min, max] = rect;
  // Only the far corner moves, so `min` stays where the layout put it.
  const Vec2 far{max.x + (evened(rect.Width()) - rect.Width()),
                 max.y + (evened(rect.Height()) - rect.Height())};
  FillPolygon({min, {far.x, min.y}, far, {min.x, far.y}}, color);
}

void Painter::FillPolygon(std::span<const Vec2> corners, Color color) {
  Mesh& mesh = list.triangles;
  const std::size_t firstIndex = mesh.indices.size();
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const core::Color32 bytes = Faded(color);
  for (const Vec2& corner : corners) {
    mesh.vertices.push_back({surface.toCanvas(corner), {}, bytes});
  }
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    // A fan around the first corner, which is why the shape must be convex: four corners give 0,
    // 1, 2 and 0, 2, 3.
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Feather adds vertices to this same mesh. It takes the positions by value, so they outlast a
    // reallocation, and the loop counts corners rather than the growing vertices.
    Feather(mesh.vertices[first + i].position, mesh.vertices[first + (i + 1) % corners.size()].position,
            bytes);
  }
  EndTriangles(firstIndex, {}, false);
}

void Painter::DrawMesh(const Mesh& mesh, Picture picture, const Rect& uvRect, bool repeats) {
  const std::size_t firstIndex = list.triangles.indices.size();
  Append(mesh, uvRect);
  EndTriangles(firstIndex, picture, repeats);
}

void Painter::DrawMesh(const Mesh& mesh, Material material) {
  const std::size_t firstIndex = list.triangles.indices.size();
  Append(mesh, Rect::Unit());
  list.commands.push_back({surface.clip, ShadedDraw{std::move(material), firstIndex, mesh.indices.size()}});
}

void Painter::Append(const Mesh& mesh, const Rect& uvRect) {
  const auto first = static_cast<std::uint32_t>(list.triangles.vertices.size());
  for (Vertex vertex : mesh.vertices) {
    // The colour is already in bytes, so only its alpha is scaled; the clamp keeps the product
    // within a byte.
    vertex.color[3] =
        static_cast<std::uint8_t>(static_cast<float>(vertex.color[3]) * core::Clamp01(surface.alpha));
    list.triangles.vertices.push_back(
        {surface.toCanvas(vertex.position), uvRect.At(vertex.uv), vertex.color, vertex.extra});
  }
  for (const std::uint32_t index : mesh.indices) {
    // The mesh counts from its own first vertex, so each index is shifted to where its vertices
    // now begin.
    list.triangles.indices.push_back(first + index);
  }
}

void Painter::DrawPicture(Picture picture, const Rect& rect, Color color) {
  list.commands.push_back({surface.clip, PictureDraw{picture, surface.toCanvas, rect, Faded(color)}});
}

void Painter::DrawWord(Font font, float size, const std::string& word, Vec2 baseline, Color color) {
  const core::Affine toCanvas = surface.toCanvas * core::Affine{.origin = baseline};
  list.commands.push_back({surface.clip, WordDraw{font, size, word, toCanvas, Faded(color)}});
}

// A strip one pixel wide that fades out from the edge; upright edges fall between pixels and need none.
void Painter::Feather(Vec2 from, Vec2 to, core::Color32 color) {
  if (from.x != to.x && from.y != to.y) {
    // Points to the right of the edge's direction, which is outside only when the corners run
    // anticlockwise. The points are already on the canvas, so `pixelSize` is one pixel here.
    const Vec2 outward = core::Normalized({to.y - from.y, from.x - to.x}) * pixelSize;
    const core::Color32 clear{color[0], color[1], color[2], 0};
    list.triangles.AddQuad({from, {}, color}, {to, {}, color}, {to + outward, {}, clear},
                           {from + outward, {}, clear});
  }
}

void Painter::EndTriangles(std::size_t firstIndex, Picture picture, bool repeats) {
  const std::size_t count = list.triangles.indices.size() - firstIndex;
  list.commands.push_back({surface.clip, TrianglesDraw{picture, repeats, firstIndex, count}});
}

}  // namespace engine
