#pragma once

#include "engine/ui/Element.hpp"
#include "engine/ui/ScrollView.hpp"

namespace game {

// The mark along the right edge of a scroll view that shows there is more to see.
class ScrollThumb : public engine::Graphic {
 public:
  ScrollThumb(engine::Object& owner, engine::ScrollView& view) : Graphic(owner), view(view) {}

  void Draw(engine::Painter& painter) override;

 protected:
  engine::ScrollView& view;
};

}  // namespace game
