#include "game/ui/theme/ScrollingText.hpp"

#include "engine/ui/Painter.hpp"

namespace game {

void ScrollingText::Draw(engine::Painter& painter) {
  constexpr float thumbWidth = 6;
  if (view.Range() > 0) {
    const core::Rect& rect = painter.Bounds();
    const float scale = rect.Height() / (rect.Height() + view.Range());
    const float top = rect.max.y - view.Offset() * scale;
    painter.FillRect({{rect.max.x - thumbWidth, top - rect.Height() * scale}, {rect.max.x, top}}, color);
  }
}

void ScrollingText::Update() {
  constexpr float roomForTails = 8;
  if (measured != text.Value()) {
    measured = text.Value();
    view.SetContentHeight(text.PreferredHeight() + roomForTails);
    view.ScrollTo(0);
  }
}

}  // namespace game
