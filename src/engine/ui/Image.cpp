/*
 * Draws plain colours and pictures fitted to a rectangle, and tells whether a point falls on a
 * visible part of a picture. For Contain and Cover, drawing and hit testing take the picture's
 * place from the same FittedIn, so a touch is judged where the picture is drawn. Meshes carry the
 * tint in their vertices, while a plain picture passes it along with the call.
 */
#include "engine/ui/Image.hpp"

#include <array>

#include "engine/ui/Painter.hpp"

namespace engine {
namespace {

Mesh RectMesh(const Rect& rect, const Rect& uv, Color color) {
  Mesh mesh;
  mesh.AddRect(rect, uv, color.ToBytes());
  return mesh;
}

}  // namespace

void Fill::Draw(Painter& painter) {
  painter.FillRect(painter.Bounds(), color);
}

void Image::Draw(Painter& painter) {
  const Rect& rect = painter.Bounds();
  if (!picture || rect.IsEmpty()) {
    return;
  }
  const Rect fitted = FittedIn(rect);
  if (fit == Fit::NineSlice) {
    painter.DrawMesh(NineSlices(rect), picture);
  } else if (fit == Fit::Cover) {
    // Cover's fitted rectangle is at least as large as `rect`, so the corners of `rect`, as shares
    // of it, cut out the visible part. A 200 by 100 picture centred on a 100 by 100 square is
    // shown from x 0.25 to 0.75.
    painter.DrawMesh(RectMesh(rect, {fitted.ShareOf(rect.min), fitted.ShareOf(rect.max)}, color), picture);
  } else {
    painter.DrawPicture(picture, fitted, color);
  }
}

bool Image::Covers(Vec2 point, const Rect& rect) {
  if (!rect.Contains(point) || alphaHitThreshold <= 0 || !picture) {
    return rect.Contains(point);
  }
  // The bitmap is kept beside the picture it was read from and read again only once `picture`
  // differs.
  if (!hitShape || hitShape->first != picture) {
    hitShape.emplace(picture, reader.Read(picture));
  }
  const Rect fitted = FittedIn(rect);
  return fitted.Contains(point) && hitShape->second.Sample(fitted.ShareOf(point)).a >= alphaHitThreshold;
}

bool Image::IsOpaque() const {
  // Contain may leave bands of the rectangle bare, so it never counts as opaque.
  return picture && fit != Fit::Contain && color.a >= 1 && reader.IsOpaque(picture);
}

Rect Image::FittedIn(const Rect& rect) const {
  if (fit != Fit::Contain && fit != Fit::Cover) {
    return rect;
  }
  const Vec2 natural = reader.SizeOf(picture);
  const Vec2 ratio = rect.Size() / natural;
  const Vec2 size = natural * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  // Puts the point at share `focus` of the picture on the same share of the rectangle.
  const Vec2 corner = rect.At(focus) - size * focus;
  return {corner, corner + size};
}

Mesh Image::NineSlices(const Rect& rect) const {
  const Vec2 share = border / reader.SizeOf(picture);
  // Four lines each way bound three cells. The border keeps its size in the rectangle but is a
  // share of the picture: 30 on a picture 100 wide gives 0, 0.3, 0.7 and 1.
  const std::array points{rect.min, rect.min + border, rect.max - border, rect.max};
  const std::array uvs{Vec2(0), share, 1.0F - share, Vec2(1)};
  const auto cell = [](const auto& lines, std::size_t x, std::size_t y) {
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };
  Mesh mesh;
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      mesh.AddRect(cell(points, x, y), cell(uvs, x, y), color.ToBytes());
    }
  }
  return mesh;
}

void RawImage::Draw(Painter& painter) {
  if (picture) {
    painter.DrawMesh(RectMesh(painter.Bounds(), uvRect, color), picture, Rect::Unit(), true);
  }
}

}  // namespace engine
