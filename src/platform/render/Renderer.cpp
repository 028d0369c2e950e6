#include "platform/render/Renderer.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Files.hpp"

namespace platform {
namespace {

constexpr const char* texturedSource = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 uv;
  varying vec4 tint;

  void main() {
    gl_FragColor = texture2D(picture, uv) * tint;
  })";

constexpr const char* flatSource = R"(
  precision highp float;
  varying vec4 tint;

  void main() {
    gl_FragColor = tint;
  })";

// Textures hold their rows from the top down.
const core::Rect wholeTexture{{0, 1}, {1, 0}};

bool IsSolidColor(core::Color32 color) {
  return color[3] == 255;
}

// Clearing a whole atlas takes longer than drawing the menu, which needs only a strip of one.
constexpr int firstAtlasDivisor = 8;

int AtlasSideFor(const engine::Viewport& viewport) {
  return viewport.PixelsPerUnit() > 1.4F ? 4096 : 2048;
}

// Something that grows or shrinks is rasterised at a few sizes only, each a little too large.
float RoundedUpToStep(float value) {
  constexpr float stepsPerDoubling = 3;
  return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling) / stepsPerDoubling);
}

}  // namespace

Renderer::Renderer(Fonts& fonts, PngFiles& pictures)
    : fonts(fonts), pictures(pictures), textured(texturedSource) {}

bool Renderer::Draw(const engine::DrawList& list, const engine::Viewport& view, Loading chosen) {
  // Until the first frame has been drawn, large shapes are filled like small ones, so that the driver makes
  // and prepares one program fewer on the way to it.
  if (atlas && !flat) {
    flat.emplace(flatSource);
  }
  viewport = view;
  mesh = &list.triangles;
  loading = chosen;
  newStamps = 0;
  complete = true;
  if (!atlas || atlas->Width() != AtlasSideFor(view)) {
    atlas.emplace(AtlasSideFor(view), AtlasSideFor(view) / firstAtlasDivisor);
  }
  textures.BeginFrame(list);
  StampAhead(list);
  batch.BeginFrame(view);
  for (const engine::DrawCommand& command : list.commands) {
    std::visit([&](const auto& what) { Draw(what, command.clip); }, command.what);
  }
  WriteStamps();
  batch.Flush();
  return complete;
}

// A driver that draws in software must finish every draw that reads the atlas before it may write to it, so
// the new words and small pictures of a frame are rasterised on another thread while the draws that need no
// atlas go ahead, and all go into the atlas at once.
void Renderer::StampAhead(const engine::DrawList& list) {
  stampingAhead = true;
  for (const engine::DrawCommand& command : list.commands) {
    if (const auto* picture = std::get_if<engine::PictureDraw>(&command.what)) {
      Draw(*picture, command.clip);
    } else if (const auto* word = std::get_if<engine::WordDraw>(&command.what)) {
      Draw(*word, command.clip);
    }
  }
  stampingAhead = false;
  if (!waitingStamps.empty()) {
    stamping = std::async(std::launch::async, [makes = std::exchange(waitingStamps, {})] {
      std::vector<std::pair<Atlas::Key, Cutout>> cutouts;
      cutouts.reserve(makes.size());
      for (const auto& [key, make] : makes) {
        cutouts.emplace_back(key, make());
      }
      return cutouts;
    });
  }
}

// Should the atlas fill up, what is then lost is made again as it is drawn.
void Renderer::WriteStamps() {
  if (stamping.valid()) {
    batch.Flush();
    for (const auto& [key, cutout] : stamping.get()) {
      if (atlas->Add(key, cutout) == nullptr) {
        MakeRoomInAtlas();
        atlas->Add(key, cutout);
      }
    }
  }
}

const Texture& Renderer::AtlasPixels() {
  WriteStamps();
  return atlas->Pixels();
}

void Renderer::Draw(const engine::TrianglesDraw& triangles, const core::Rect& clip) {
  if (!triangles.picture) {
    return DrawFlat(triangles, clip);
  }
  const bool solid = IsSolid(IndicesOf(triangles));
  if (!PutsOffPicture(triangles.picture, solid)) {
    const bool opaque = solid && pictures.IsOpaque(triangles.picture);
    batch.Use({&textured, &textures.Get(triangles.picture), triangles.repeats, clip, {}, opaque});
    AddTextured(IndicesOf(triangles));
  }
}

void Renderer::Draw(const engine::ShadedDraw& shaded, const core::Rect& clip) {
  const engine::Material& material = shaded.material;
  const Texture& field = material.field ? textures.GetGrey(material.field) : AtlasPixels();
  batch.Use({&ProgramFor(material.shader), &field, false, clip, material.uniforms, material.opaque});
  AddTextured(IndicesOf(shaded));
}

void Renderer::Draw(const engine::PictureDraw& picture, const core::Rect& clip) {
  core::Vec2 pixels = picture.rect.Size() * DetailFor(picture.toCanvas);
  if (!picture.toCanvas.IsUpright()) {
    pixels *= RoundedUpToStep(pixels.x) / pixels.x;
  }
  if (std::max(pixels.x, pixels.y) > static_cast<float>(atlas->Width()) / 5) {
    return stampingAhead ? void() : DrawLarge(picture, clip);
  }
  pixels = glm::max(glm::round(glm::min(pixels, pictures.SizeOf(picture.picture))), 1.0F);
  const Atlas::Key key{&picture.picture.File(), static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
  const auto make = [this, picture = picture.picture, key] {
    return CutOut(Resampled(Premultiplied(pictures.Read(picture)), key.width, key.height));
  };
  const auto fromPixels = core::Affine::From(picture.rect.At({0, 1}), 0, picture.rect.Size() / pixels);
  Stamp(key, make, picture.toCanvas * fromPixels, picture.color, clip);
}

void Renderer::Draw(const engine::WordDraw& word, const core::Rect& clip) {
  const int pixelSize = std::max(core::RoundToInt(word.size * DetailFor(word.toCanvas)), 1);
  const auto make = [this, font = word.font, pixelSize, text = word.word] {
    Fonts::RenderedWord rendered = fonts.Render(font, pixelSize, text);
    Cutout cutout = CutOut(Premultiplied(std::move(rendered.bitmap)));
    cutout.top -= rendered.baseline;
    return cutout;
  };
  const auto fromPixels = core::Affine::From({}, 0, core::Vec2(word.size / static_cast<float>(pixelSize)));
  Stamp({&word.font.File(), 0, pixelSize, word.word}, make, word.toCanvas * fromPixels, word.color, clip);
}

void Renderer::DrawLarge(const engine::PictureDraw& picture, const core::Rect& clip) {
  const bool solid = IsSolidColor(picture.color);
  if (!PutsOffPicture(picture.picture, solid)) {
    const bool opaque = solid && pictures.IsOpaque(picture.picture);
    batch.Use({&textured, &textures.Get(picture.picture), false, clip, {}, opaque});
    batch.AddRect(picture.toCanvas, picture.rect, wholeTexture, picture.color);
  }
}

// Small shapes share the words' draw call. Large ones are worth a call that reads no texture and, where they
// are solid, blends nothing, which also lets the driver drop what they hide.
void Renderer::DrawFlat(const engine::TrianglesDraw& triangles, const core::Rect& clip) {
  for (auto rest = IndicesOf(triangles); !rest.empty(); rest = rest.subspan(3)) {
    const auto triangle = rest.first(3);
    const bool large = IsLarge(triangle);
    batch.Use(
        {large && flat ? &*flat : &textured, &AtlasPixels(), false, clip, {}, large && IsSolid(triangle)});
    for (const std::uint32_t index : triangle) {
      const engine::Vertex& vertex = mesh->vertices[index];
      batch.Add({vertex.position, atlas->WhiteUv(), vertex.color});
    }
  }
}

void Renderer::AddTextured(std::span<const std::uint32_t> indices) {
  for (const std::uint32_t index : indices) {
    engine::Vertex vertex = mesh->vertices[index];
    vertex.uv = wholeTexture.At(vertex.uv);
    batch.Add(vertex);
  }
}

bool Renderer::IsSolid(std::span<const std::uint32_t> indices) const {
  return std::ranges::all_of(
      indices, [this](std::uint32_t index) { return IsSolidColor(mesh->vertices[index].color); });
}

bool Renderer::IsLarge(std::span<const std::uint32_t> triangle) const {
  constexpr float largeArea = 40'000;
  const core::Vec2 corner = mesh->vertices[triangle[0]].position;
  const core::Vec2 one = mesh->vertices[triangle[1]].position - corner;
  const core::Vec2 other = mesh->vertices[triangle[2]].position - corner;
  return std::abs(one.x * other.y - one.y * other.x) / 2 > largeArea;
}

// What is shown at full strength is never put off: whatever lies behind it would flash through.
bool Renderer::PutsOffPicture(engine::Picture picture, bool solid) {
  const bool putOff =
      loading == Loading::Spread && !solid && !textures.Holds(picture) && !pictures.Prefetch(picture);
  complete &= !putOff;
  return putOff;
}

bool Renderer::PutsOffStamp(bool solid) {
  constexpr int newStampsPerFrame = 24;
  const bool putOff = loading == Loading::Spread && !solid && ++newStamps > newStampsPerFrame;
  complete &= !putOff;
  return putOff;
}

const Program& Renderer::ProgramFor(engine::Shader shader) {
  if (!programs.contains(shader)) {
    programs.try_emplace(shader, core::ReadTextFile(shader.File()).c_str());
  }
  return programs.at(shader);
}

// Pixels per unit of the plane that `toCanvas` starts from.
float Renderer::DetailFor(const core::Affine& toCanvas) const {
  constexpr float smallestScale = 0.5F;
  const float scale = std::max(glm::length(toCanvas.xAxis), smallestScale);
  return viewport.PixelsPerUnit() * (std::abs(scale - 1) < 1e-3F ? 1 : RoundedUpToStep(scale));
}

void Renderer::MakeRoomInAtlas() {
  batch.Flush();
  if (const int side = atlas->Width(); atlas->Height() < side) {
    atlas.emplace(side, side);
  } else {
    atlas->Clear();
  }
}

void Renderer::Stamp(const Atlas::Key& key, const std::function<Cutout()>& make, core::Affine toCanvas,
                     core::Color32 color, const core::Rect& clip) {
  if (stampingAhead) {
    if (atlas->Find(key) == nullptr && !waitingStamps.contains(key) && !PutsOffStamp(IsSolidColor(color))) {
      waitingStamps.emplace(key, make);
    }
    return;
  }
  WriteStamps();
  const Atlas::Entry* entry = atlas->Find(key);
  if (entry == nullptr && !PutsOffStamp(IsSolidColor(color))) {
    const Cutout cutout = make();
    if (entry = atlas->Add(key, cutout); entry == nullptr) {
      MakeRoomInAtlas();
      entry = atlas->Add(key, cutout);
    }
  }
  if (entry == nullptr) {
    return;
  }

  // What is shown at very nearly the size it was rasterised at is laid pixel on pixel.
  constexpr float sizeTolerance = 0.03F;
  const float perUnit = viewport.PixelsPerUnit();
  const core::Vec2 misfit = glm::abs(core::Vec2{toCanvas.xAxis.x, toCanvas.yAxis.y} * perUnit - 1.0F);
  if (toCanvas.IsUpright() && std::max(misfit.x, misfit.y) < sizeTolerance) {
    const core::Vec2 center = viewport.pixels / 2.0F;
    const core::Vec2 origin = (glm::round(toCanvas.origin * perUnit + center) - center) / perUnit;
    toCanvas = core::Affine::From(origin, 0, core::Vec2(1 / perUnit));
  }
  batch.Use({&textured, &atlas->Pixels(), false, clip});
  batch.AddRect(toCanvas, entry->pixels, entry->uv, color);
}

}  // namespace platform
