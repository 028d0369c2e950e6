#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/Fonts.hpp"
#include "platform/render/Atlas.hpp"
#include "platform/render/Batch.hpp"
#include "platform/render/TextureCache.hpp"

namespace platform {

// Draws draw lists with the OpenGL ES 2 context of a window that outlives it.
class Renderer {
 public:
  Renderer(Fonts& fonts, engine::PictureReader& pictures);

  void Draw(const engine::DrawList& list, const engine::Viewport& view);
  int DrawCalls() const { return batch.DrawCalls(); }

 private:
  void Draw(const engine::TrianglesDraw& triangles, const core::Rect& clip);
  void Draw(const engine::ShadedDraw& shaded, const core::Rect& clip);
  void Draw(const engine::PictureDraw& picture, const core::Rect& clip);
  void Draw(const engine::WordDraw& word, const core::Rect& clip);

  const Program& ProgramFor(engine::Shader shader);
  float DetailFor(const core::Affine& toCanvas) const;
  void Stamp(const Atlas::Key& key, const std::function<Cutout()>& make, core::Affine toCanvas,
             core::Color32 color, const core::Rect& clip);

  Fonts& fonts;
  engine::PictureReader& pictures;
  Program textured;
  std::map<engine::Shader, Program> programs;
  TextureCache textures{pictures};
  std::optional<Atlas> atlas;
  Batch batch;
  engine::Viewport viewport;
  const engine::Mesh* mesh = nullptr;
};

}  // namespace platform
