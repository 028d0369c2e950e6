#pragma once

#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// Keeps a scroll view's content as tall as its text, and draws the thumb that shows there is more to read.
class ScrollingText final : public engine::Graphic {
 public:
  static constexpr float thumbRoom = 14;

  ScrollingText(engine::Object& owner, engine::ScrollView& view, engine::Text& text)
      : Graphic(owner), view(view), text(text) {}

  void Draw(engine::Painter& painter) override;

 private:
  void OnStart() override { Update(); }
  void Update() override;

  engine::ScrollView& view;
  engine::Text& text;
  std::string measured;
};

}  // namespace game
