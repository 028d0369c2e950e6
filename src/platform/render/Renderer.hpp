#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>

#include "platform/Fonts.hpp"
#include "platform/PngFiles.hpp"
#include "platform/render/Atlas.hpp"
#include "platform/render/Batch.hpp"
#include "platform/render/TextureCache.hpp"

namespace platform {

// Draws draw lists with the OpenGL ES 2 context of a window that outlives it.
class Renderer {
 public:
  // What to do about pictures and words that are not loaded yet.
  enum class Loading {
    Wait,
    Spread,  // Those that are still fading in may join a few frames late, so that no one frame stalls.
  };

  Renderer(Fonts& fonts, PngFiles& pictures);

  // False when something was left out, and the list should be drawn again.
  bool Draw(const engine::DrawList& list, const engine::Viewport& view, Loading chosen = Loading::Wait);
  int DrawCalls() const { return batch.DrawCalls(); }

 private:
  void Draw(const engine::TrianglesDraw& triangles, const core::Rect& clip);
  void Draw(const engine::ShadedDraw& shaded, const core::Rect& clip);
  void Draw(const engine::PictureDraw& picture, const core::Rect& clip);
  void Draw(const engine::WordDraw& word, const core::Rect& clip);

  void StampAhead(const engine::DrawList& list);
  void WriteStamps();
  const Texture& AtlasPixels();
  void DrawLarge(const engine::PictureDraw& picture, const core::Rect& clip);
  void DrawFlat(const engine::TrianglesDraw& triangles, const core::Rect& clip);
  void AddTextured(std::span<const std::uint32_t> indices);

  std::span<const std::uint32_t> IndicesOf(const auto& run) const {
    return std::span(mesh->indices).subspan(run.firstIndex, run.indexCount);
  }
  bool IsSolid(std::span<const std::uint32_t> indices) const;
  bool IsLarge(std::span<const std::uint32_t> triangle) const;
  bool PutsOffPicture(engine::Picture picture, bool solid);
  bool PutsOffStamp(bool solid);

  const Program& ProgramFor(engine::Shader shader);
  float DetailFor(const core::Affine& toCanvas) const;
  void MakeRoomInAtlas();
  void Stamp(const Atlas::Key& key, const std::function<Cutout()>& make, core::Affine toCanvas,
             core::Color32 color, const core::Rect& clip);

  Fonts& fonts;
  PngFiles& pictures;
  Program textured;
  std::optional<Program> flat;  // Made once the first frame has been drawn.
  std::map<engine::Shader, Program> programs;
  TextureCache textures{pictures};
  std::optional<Atlas> atlas;
  Batch batch;

  // Of the frame that is being drawn.
  engine::Viewport viewport;
  const engine::Mesh* mesh = nullptr;
  Loading loading = Loading::Wait;
  int newStamps = 0;
  bool complete = true;
  bool stampingAhead = false;  // Only gathering what the atlas lacks.
  std::map<Atlas::Key, std::function<Cutout()>> waitingStamps;
  std::future<std::vector<std::pair<Atlas::Key, Cutout>>> stamping;
};

}  // namespace platform
