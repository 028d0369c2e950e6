/*
 * Breaks a text into lines, shrinks it until it fits, and gives each word its place in the box.
 * Lines are measured at a size of 1, so the constructor divides the box's width by the size on the
 * way in and multiplies the results on the way out.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <limits>

#include "core/Strings.hpp"

namespace engine {
namespace {

// Widths here are those at a size of 1.
struct TextLine {
  // The words are views into the text being laid out, so the constructor copies them before they
  // are kept.
  std::vector<std::pair<std::string_view, float>> words;  // Each with its distance from the line's start.
  float width = 0;
};

std::vector<TextLine> BreakLines(std::string_view text, Font font, float maxWidth, FontMetrics& metrics) {
  const float space = metrics.Width(font, " ");
  std::vector<TextLine> lines;
  for (const std::string_view paragraph : core::Split(text, '\n')) {
    lines.emplace_back();
    float start = 0;
    for (const std::string_view word : core::Split(paragraph, ' ')) {
      const float width = metrics.Width(font, word);
      // A word at the start of a line stays there even if it is too wide. With a limit of 4, a
      // space of 0.25 and words 2 wide, the second would end at 4.25 and moves down.
      if (start > 0 && start + width > maxWidth) {
        lines.emplace_back();
        start = 0;
      }
      // Repeated spaces give empty words, which are not kept but still move `start` along.
      if (!word.empty()) {
        lines.back().words.emplace_back(word, start);
      }
      lines.back().width = start + width;
      start += width + space;
    }
  }
  return lines;
}

core::Vec2 ExtentOf(const std::vector<TextLine>& lines, float leading) {
  // Needs at least one line. Three lines with a leading of 1.3 are 3.6 high.
  return {std::ranges::max_element(lines, {}, &TextLine::width)->width,
          1 + static_cast<float>(lines.size() - 1) * leading};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, core::Vec2 box, FontMetrics& metrics)
    : size(style.size) {
  constexpr float shrinkStep = 2;
  constexpr float slack = 0.5F;
  std::vector<TextLine> lines;
  // From 32 with a minimum of 27 it tries 32, 30, 28 and 27. Lines are broken anew each time,
  // since smaller words may share a line. A text still too large at the minimum leaves `overflows`
  // set.
  for (;; size = std::max(size - shrinkStep, style.minSize)) {
    lines =
        BreakLines(text, style.font, style.wraps ? box.x / size : std::numeric_limits<float>::max(), metrics);
    extent = ExtentOf(lines, style.leading) * size;
    overflows = !text.empty() && (extent.x > box.x + slack || extent.y > box.y + slack);
    if (!overflows || size <= style.minSize) {
      break;
    }
  }

  // Each line's capitals are centred on it, which is where the eye expects a label to sit.
  const float top = (box.y - extent.y) * style.align.y + extent.y;
  // Half a line down to its centre, then half the capitals' height: at size 20 with capitals of
  // 0.7, the baseline is 17 below the top.
  float baseline = top - (1 + metrics.CapHeight(style.font)) * size / 2;
  for (const TextLine& line : lines) {
    const float left = (box.x - line.width * size) * style.align.x;
    for (const auto& [word, start] : line.words) {
      words.push_back({std::string(word), {left + start * size, baseline}});
    }
    baseline -= size * style.leading;
  }
}

}  // namespace engine
