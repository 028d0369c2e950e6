/*
 * Measures and renders words with SDL_ttf. Both go through FaceAt, which opens a font at a given
 * pixel size on first use and keeps it. Measures are taken at one large size and returned as
 * fractions of it, so a caller can scale them to any size. The widths found are remembered with
 * their face and go when it is closed.
 */
#include "platform/Fonts.hpp"

#include <SDL_ttf.h>

#include "core/Error.hpp"
#include "core/Strings.hpp"
#include "platform/Sdl.hpp"

namespace platform {
namespace {

// Large enough that rounding to whole pixels does not show in a measure.
constexpr int measuringSize = 200;

// Dates, sums and window sizes keep coming, so what is remembered of them is dropped now and then.
constexpr std::size_t maxRememberedWidths = 4096;
constexpr std::size_t maxOpenFaces = 64;

}  // namespace

struct Fonts::Face {
  Owned<TTF_Font, TTF_CloseFont> font;
  // The transparent comparison lets a string view be looked up without making a string of it
  // first.
  std::map<std::string, float, std::less<>> widths;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) {
    throw core::Error("Cannot start the font library: {}", TTF_GetError());
  }
}

Fonts::~Fonts() {
  // The fonts have to close before the library shuts down; left to the member's own destruction,
  // they would close after it.
  faces.clear();
  TTF_Quit();
}

float Fonts::Width(engine::Font font, std::string_view word) {
  Face& face = FaceAt(font, measuringSize);
  if (const auto known = face.widths.find(word); known != face.widths.end()) {
    return known->second;
  }
  if (face.widths.size() >= maxRememberedWidths) {
    face.widths.clear();
  }
  // The library wants text that ends in a null character, which a string view does not promise.
  std::string text(word);
  int pixels = 0;
  TTF_SizeUTF8(face.font.get(), text.c_str(), &pixels, nullptr);
  // A word 500 pixels wide at the measuring size of 200 is remembered as 2.5.
  return face.widths[std::move(text)] = static_cast<float>(pixels) / measuringSize;
}

float Fonts::CapHeight(engine::Font font) {
  int top = 0;
  // The letter's highest point above the baseline, taken from H for its flat top.
  TTF_GlyphMetrics32(FaceAt(font, measuringSize).font.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return static_cast<float>(top) / measuringSize;
}

bool Fonts::Draws(engine::Font font, char32_t character) {
  return TTF_GlyphIsProvided32(FaceAt(font, measuringSize).font.get(), character) != 0;
}

Fonts::RenderedWord Fonts::Render(engine::Font font, int pixelSize, const std::string& word) {
  TTF_Font* face = FaceAt(font, pixelSize).font.get();
  const SdlSurface surface(TTF_RenderUTF8_Blended(face, word.c_str(), {255, 255, 255, 255}));
  // A word that cannot be rendered gives an empty picture and a baseline of 0, not an error.
  if (!surface) {
    return {};
  }
  // An accent that rises above the font's ascent pushes the whole word down its picture.
  int baseline = TTF_FontAscent(face);
  for (const char32_t character : core::CodePoints(word)) {
    int top = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, &top, nullptr);
    // With an ascent of 30 and an accent that reaches 34, the baseline lies 34 pixels down.
    baseline = std::max(baseline, top);
  }
  return {ToBitmap(*surface), baseline};
}

// The reference is good only until the next call: opening a face when 64 are open closes all of
// them.
Fonts::Face& Fonts::FaceAt(engine::Font font, int pixelSize) {
  if (const auto open = faces.find({font, pixelSize}); open != faces.end()) {
    return *open->second;
  }
  if (faces.size() >= maxOpenFaces) {
    faces.clear();
  }
  auto face = std::make_unique<Face>();
  face->font.reset(TTF_OpenFont(font.File().c_str(), pixelSize));
  // Checked before the face enters the map, so a font that fails to open leaves no entry behind.
  if (!face->font) {
    throw core::Error("{}: {}", font.File().string(), TTF_GetError());
  }
  // Hinting fits shapes to the pixel grid differently at each size, and widths measured at 200
  // would then not scale to the size rendered.
  TTF_SetFontHinting(face->font.get(), TTF_HINTING_NONE);
  return *(faces[{font, pixelSize}] = std::move(face));
}

}  // namespace platform
