#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/FontMetrics.hpp"
#include "engine/services/PictureReader.hpp"

namespace platform {

// Measures and renders words. It needs no display.
class Fonts final : public engine::FontMetrics {
 public:
  struct RenderedWord {
    engine::Bitmap bitmap;  // White, with the shapes in its alpha.
    int baseline = 0;       // Pixels from the top.
  };

  Fonts();
  ~Fonts() override;

  float Width(engine::Font font, std::string_view word) override;
  float CapHeight(engine::Font font) override;
  bool Draws(engine::Font font, char32_t character) override;

  RenderedWord Render(engine::Font font, int pixelSize, const std::string& word);

 private:
  struct Face;

  Face& FaceAt(engine::Font font, int pixelSize);

  // One face per size: resizing a face throws its glyphs away.
  std::map<std::pair<engine::Font, int>, std::unique_ptr<Face>> faces;
};

}  // namespace platform
