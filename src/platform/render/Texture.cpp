/*
 * Owns one OpenGL texture from construction to destruction, with four bytes a pixel for colour and
 * one for grey fields. Both constructors go through Create, and Bind selects the texture for
 * drawing.
 */
#include "platform/render/Texture.hpp"

#include <GLES2/gl2.h>

namespace platform {

Texture::Texture(int width, int height, const core::Color32* pixels)
    : bytes(sizeof(core::Color32) * width * height) {
  Create(width, height, GL_RGBA, pixels);
}

Texture::Texture(const engine::GreyBitmap& field) : bytes(field.pixels.size()) {
  Create(field.width, field.height, GL_LUMINANCE, field.pixels.data());
}

void Texture::Create(int width, int height, unsigned format, const void* pixels) {
  glGenTextures(1, &name);
  Bind(false);
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Grey rows are packed: a row 3 pixels wide takes 3 bytes, where the default alignment would
  // step 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
}

Texture::~Texture() {
  glDeleteTextures(1, &name);
}

void Texture::Write(int left, int top, const engine::Bitmap& bitmap) const {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Texture::Bind(bool repeats) const {
  glBindTexture(GL_TEXTURE_2D, name);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    // Wrapping is stored in the texture, so it is set again at each bind in case the last use
    // differed.
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace platform
