/*
 * Links a given fragment shader with the shared vertex shader and sets the uniforms of the result.
 * The attribute numbers are the same in every Program, which lets Batch describe its vertices
 * without asking which one is in use. Use has to come before Set, since glUniform calls write to
 * the current program.
 */
#include "platform/render/Program.hpp"

#include <GLES2/gl2.h>

#include <array>

#include "core/Error.hpp"

namespace platform {
namespace {

// Vertex colours are multiplied by their alpha here, to suit the blending that Batch sets up.
constexpr const char* vertexSource = R"(
  uniform vec2 toClipSpace;
  attribute vec2 position;
  attribute vec2 texturePosition;
  attribute vec4 color;
  attribute vec4 extraData;
  varying vec2 uv;
  varying vec4 tint;
  varying vec4 extra;
  varying vec2 place;

  void main() {
    uv = texturePosition;
    tint = vec4(color.rgb * color.a, color.a);
    extra = extraData;
    place = position;
    gl_Position = vec4(position * toClipSpace, 0.0, 1.0);
  })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is only marked for deletion while it is attached, and goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* fragmentSource) : name(glCreateProgram()) {
  AttachShader(name, GL_VERTEX_SHADER, vertexSource);
  AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Attribute numbers take effect at the next link, so they are bound before it.
  glBindAttribLocation(name, positionAttribute, "position");
  glBindAttribLocation(name, uvAttribute, "texturePosition");
  glBindAttribLocation(name, colorAttribute, "color");
  glBindAttribLocation(name, extraAttribute, "extraData");
  glLinkProgram(name);

  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  // A shader that failed to compile also ends up here, because the program then cannot link.
  if (linked == GL_FALSE) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    throw core::Error("The graphics driver refused a shader: {}", reason.data());
  }
  toClipSpace = glGetUniformLocation(name, "toClipSpace");
}

Program::~Program() {
  glDeleteProgram(name);
}

void Program::Use(core::Vec2 screenSize) const {
  glUseProgram(name);
  // Clip space runs from -1 to 1, hence the 2: on a screen 1280 units wide, x = 640 lands on the
  // right edge.
  glUniform2f(toClipSpace, 2 / screenSize.x, 2 / screenSize.y);
}

void Program::Set(const engine::Material::Uniform& uniform) const {
  // A name that the shader does not use gives location -1, which glUniform4fv ignores.
  glUniform4fv(glGetUniformLocation(name, uniform.name), 1, uniform.value.data());
}

}  // namespace platform
