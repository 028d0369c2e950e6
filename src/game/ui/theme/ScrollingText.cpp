/*
 * Resizes the content and scrolls back to 0 only when the text's value has changed.
 */
#include "game/ui/theme/ScrollingText.hpp"

namespace game {

void ScrollingText::Update() {
  constexpr float roomForTails = 8;
  if (measured != text.Value()) {
    measured = text.Value();
    view.SetContentHeight(text.PreferredHeight() + roomForTails);
    view.ScrollTo(0);
  }
}

}  // namespace game
