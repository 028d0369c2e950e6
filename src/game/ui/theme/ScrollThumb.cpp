/*
 * Paints a thumb sized and placed by the share of content in view, and nothing while the view has
 * no range.
 */
#include "game/ui/theme/ScrollThumb.hpp"

#include "engine/ui/Painter.hpp"

namespace game {

void ScrollThumb::Draw(engine::Painter& painter) {
  constexpr float thumbWidth = 6;
  if (view.Range() > 0) {
    const core::Rect& rect = painter.Bounds();
    // A box 300 high with a range of 100 gives 0.75, so the thumb is 225 high.
    const float scale = rect.Height() / (rect.Height() + view.Range());
    const float top = rect.max.y - view.Offset() * scale;
    painter.FillRect({{rect.max.x - thumbWidth, top - rect.Height() * scale}, {rect.max.x, top}}, color);
  }
}

}  // namespace game
