#pragma once

#include <vector>

#include "engine/ui/DrawList.hpp"
#include "engine/ui/Viewport.hpp"
#include "platform/render/Program.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

// Gathers triangles for as long as they are drawn alike, and sends them in one call.
class Batch {
 public:
  struct State {
    const Program* program = nullptr;
    const Texture* texture = nullptr;
    bool repeats = false;
    core::Rect clip;
    std::vector<engine::Material::Uniform> uniforms{};
    bool opaque = false;

    bool operator==(const State&) const = default;
  };

  // Clears the screen.
  void BeginFrame(const engine::Viewport& view);

  void Use(const State& next);
  void Add(const engine::Vertex& vertex) { vertices.push_back(vertex); }
  void AddRect(const core::Affine& toCanvas, const core::Rect& rect, const core::Rect& uv,
               core::Color32 color);
  void Flush();

  // Since the frame began.
  int DrawCalls() const { return drawCalls; }

 private:
  void Clip() const;

  engine::Viewport viewport;
  State state;
  std::vector<engine::Vertex> vertices;
  int drawCalls = 0;
};

}  // namespace platform
