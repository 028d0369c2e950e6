/*
 * Shows either given text or a translated term and hands it to the painter word by word. Both ways
 * of setting text end in Show, and LayoutIn lays it out only when asked. Whatever changes the text
 * or style must reset `layoutBox`, or the old layout stays in use.
 */
#include "engine/ui/Text.hpp"

#include <limits>

#include "core/Strings.hpp"
#include "engine/ui/Painter.hpp"

namespace engine {
namespace {

constexpr float unbounded = std::numeric_limits<float>::max();

}  // namespace

void Text::Set(std::string_view value) {
  // Otherwise the next change of language would replace this text with the old term.
  term.clear();
  Show(value);
}

void Text::SetTerm(std::string key) {
  term = std::move(key);
  Show(terms.Translate(term));
}

void Text::SetStyle(const TextStyle& value) {
  style = value;
  layoutBox.reset();
}

float Text::PreferredWidth() const {
  // With no limit on either side nothing overflows, so the size is never shrunk.
  return TextLayout(text, style, Vec2(unbounded), metrics).extent.x;
}

float Text::PreferredHeight() const {
  return TextLayout(text, style, {Owner().Size().x, unbounded}, metrics).extent.y;
}

void Text::Draw(Painter& painter) {
  const Rect& rect = painter.Bounds();
  for (const TextLayout::Word& word : LayoutIn(rect.Size()).words) {
    // LayoutIn has just brought `layout` up to date, so its size belongs to these words.
    painter.DrawWord(style.font, layout.size, word.text, rect.min + word.baseline, color);
  }
}

void Text::OnCreate() {
  Listen(terms.languageChanged, [this] {
    if (!term.empty()) {
      Show(terms.Translate(term));
    }
  });
}

void Text::Show(std::string_view value) {
  if (value != text) {
    text = core::ValidUtf8(value);
    layoutBox.reset();
  }
}

const TextLayout& Text::LayoutIn(Vec2 box) {
  // An empty `layoutBox` differs from every box, so a reset forces a new layout.
  if (layoutBox != box) {
    layoutBox = box;
    layout = TextLayout(text, style, box, metrics);
  }
  return layout;
}

}  // namespace engine
