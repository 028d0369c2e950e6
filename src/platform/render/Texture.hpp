#pragma once

#include "engine/services/PictureReader.hpp"

namespace platform {

// Premultiplied pixels on the graphics card, rows from the top down.
class Texture {
 public:
  // Without `pixels` its contents are undefined until written.
  Texture(int width, int height, const core::Color32* pixels = nullptr);
  explicit Texture(const engine::GreyBitmap& field);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void Write(int left, int top, const engine::Bitmap& bitmap) const;
  void Bind(bool repeats) const;

  std::size_t Bytes() const { return bytes; }

 private:
  void Create(int width, int height, unsigned format, const void* pixels);

  unsigned name = 0;
  std::size_t bytes;
};

}  // namespace platform
