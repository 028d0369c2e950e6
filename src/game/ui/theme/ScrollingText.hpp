#pragma once

#include "engine/ui/Text.hpp"
#include "game/ui/theme/ScrollThumb.hpp"

namespace game {

// Keeps a scroll view's content as tall as its text, and draws the thumb that shows there is more to read.
class ScrollingText final : public ScrollThumb {
 public:
  static constexpr float thumbRoom = 14;

  ScrollingText(engine::Object& owner, engine::ScrollView& view, engine::Text& text)
      : ScrollThumb(owner, view), text(text) {}

 private:
  void OnStart() override { Update(); }
  void Update() override;

  engine::Text& text;
  std::string measured;
};

}  // namespace game
