#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/Affine.hpp"
#include "core/Color.hpp"
#include "engine/services/Resources.hpp"

namespace engine {

// Texture coordinates run from (0, 0) at a picture's bottom left to (1, 1) at its top right.
struct Vertex {
  core::Vec2 position;
  core::Vec2 uv;
  core::Color32 color{255, 255, 255, 255};
  core::Color32 extra{};  // For a material to read as it likes.

  bool operator==(const Vertex&) const = default;
};

// Triangles, three indices each.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  // Corners in order round the quadrilateral.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  void AddRect(const core::Rect& rect, const core::Rect& uv, core::Color32 color) {
    const auto corner = [&](core::Vec2 share) { return Vertex{rect.At(share), uv.At(share), color}; };
    AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
  }

  void Clear() {
    vertices.clear();
    indices.clear();
  }

  bool operator==(const Mesh&) const = default;
};

// A run of the list's triangles, in flat colour when there is no picture.
struct TrianglesDraw {
  Picture picture;
  bool repeats = false;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;

  bool operator==(const TrianglesDraw&) const = default;
};

// A fragment shader and what it reads. Meshes that follow one another in equal materials are drawn as one.
struct Material {
  struct Uniform {
    const char* name = "";
    std::array<float, 4> value{};

    bool operator==(const Uniform&) const = default;
  };

  Shader shader;
  Picture field;  // In shades of grey.
  std::vector<Uniform> uniforms;
  bool opaque = false;

  bool operator==(const Material&) const = default;
};

// A run of the list's triangles, coloured by a material.
struct ShadedDraw {
  Material material;
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;

  bool operator==(const ShadedDraw&) const = default;
};

// A whole picture in a rectangle. Small ones are resampled to the pixels they cover, and so stay crisp.
struct PictureDraw {
  Picture picture;
  core::Affine toCanvas;
  core::Rect rect;
  core::Color32 color{};

  bool operator==(const PictureDraw&) const = default;
};

// A word whose baseline starts at the origin of `toCanvas`.
struct WordDraw {
  Font font;
  float size = 0;
  std::string word;
  core::Affine toCanvas;
  core::Color32 color{};

  bool operator==(const WordDraw&) const = default;
};

struct DrawCommand {
  core::Rect clip;
  std::variant<TrianglesDraw, ShadedDraw, PictureDraw, WordDraw> what;

  bool operator==(const DrawCommand&) const = default;
};

// Everything on screen, back to front, in canvas units. Equal lists give equal frames.
struct DrawList {
  Mesh triangles;
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
