/*
 * Queues vertices in memory and sends each run that shares a State as one glDrawArrays call. Use
 * flushes the queue when the state changes, Add and AddRect only append, and Flush applies the
 * state before drawing. A frame starts with BeginFrame and needs a closing Flush, or its last run
 * stays queued.
 */
#include "platform/render/Batch.hpp"

#include <GLES2/gl2.h>

namespace platform {

void Batch::BeginFrame(const engine::Viewport& view) {
  viewport = view;
  drawCalls = 0;
  glViewport(0, 0, static_cast<GLsizei>(view.pixels.x), static_cast<GLsizei>(view.pixels.y));
  // The scissor test limits glClear too, so with the last clip still in force part of the screen
  // would keep its old picture.
  glDisable(GL_SCISSOR_TEST);
  constexpr core::Color letterbox = core::Color::Hex(0x0E1116);
  glClearColor(letterbox.r, letterbox.g, letterbox.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLuint attribute :
       {Program::positionAttribute, Program::uvAttribute, Program::colorAttribute, Program::extraAttribute}) {
    glEnableVertexAttribArray(attribute);
  }
}

void Batch::Use(const State& next) {
  // The flush has to come before the assignment, because queued vertices are drawn with whatever
  // `state` holds at that moment.
  if (next != state) {
    Flush();
    state = next;
  }
}

void Batch::AddRect(const core::Affine& toCanvas, const core::Rect& rect, const core::Rect& uv,
                    core::Color32 color) {
  for (const core::Vec2& corner : {core::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    Add({toCanvas(rect.At(corner)), uv.At(corner), color});
  }
}

void Batch::Flush() {
  if (!vertices.empty() && !state.clip.IsEmpty()) {
    // 1920 pixels at 1.5 pixels per unit make a screen 1280 units wide.
    state.program->Use(viewport.pixels / viewport.PixelsPerUnit());
    for (const engine::Material::Uniform& uniform : state.uniforms) {
      state.program->Set(uniform);
    }
    (state.opaque ? glDisable : glEnable)(GL_BLEND);
    state.texture->Bind(state.repeats);
    Clip();

    constexpr GLsizei stride = sizeof(engine::Vertex);
    const engine::Vertex& first = vertices.front();
    // The pointers lead into the vector itself and are read by glDrawArrays, so nothing may be
    // added in between.
    glVertexAttribPointer(Program::positionAttribute, 2, GL_FLOAT, GL_FALSE, stride, &first.position);
    glVertexAttribPointer(Program::uvAttribute, 2, GL_FLOAT, GL_FALSE, stride, &first.uv);
    glVertexAttribPointer(Program::colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.color);
    glVertexAttribPointer(Program::extraAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &first.extra);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
  }
  vertices.clear();
}

void Batch::Clip() const {
  const auto toPixel = [this](core::Vec2 point) {
    // The canvas has its origin mid-screen: at 2 pixels per unit on 800 pixels, x = -100 lands on
    // pixel 200. Edges are rounded one by one, so clips that share an edge meet without a gap.
    const core::Vec2 pixel = point * viewport.PixelsPerUnit() + viewport.pixels / 2.0F;
    return std::pair(core::RoundToInt(pixel.x), core::RoundToInt(pixel.y));
  };
  const auto [left, bottom] = toPixel(state.clip.min);
  const auto [right, top] = toPixel(state.clip.max);
  glScissor(left, bottom, right - left, top - bottom);
}

}  // namespace platform
