/*
 * Builds a slanted bar from a track, a group for fills and three tick marks. Fills and sliders
 * added later go into the group, so they stay beneath the ticks.
 */
#include "game/ui/theme/BarUi.hpp"

#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float barLean = 6;

engine::Graphic& AddSlanted(Ui parent, std::string name, const Placement& placement, Color color) {
  return parent.Group(std::move(name), placement).Add<SlantedShape>(color, barLean, barLean);
}

}  // namespace

BarUi::BarUi(Ui parent, std::string name, const Placement& placement)
    : Ui(AddSlanted(parent, std::move(name), placement, palette::track).Owner()), fills(Group("Fills")) {
  // The ticks follow the group as later children. Their anchors are shares of the track, so 0.5
  // stays in the middle at any width.
  for (const float quarter : {0.25F, 0.5F, 0.75F}) {
    const Placement tick{.anchorMin = {quarter, 0}, .anchorMax = {quarter, 1}, .size = {1, 0}};
    AddSlanted(**this, "Tick", tick, palette::ink.WithAlpha(0.6F));
  }
}

engine::Graphic& BarUi::AddFill(Color color) const {
  return AddSlanted(fills, "Fill", place::LeftEdge(0, 0), color);
}

engine::Slider& BarUi::AddSlider(Color color) const {
  const Ui slider = fills.Group("Slider");
  return slider.Add<engine::Slider>(AddSlanted(slider, "Fill", {}, color).Owner());
}

// Anchored to the fill's right edge, the gap moves with it.
void BarUi::EndWithGap(Ui fill) {
  constexpr float gap = 3;
  AddSlanted(fill, "Gap", place::RightEdge(-gap, gap), palette::ink);
}

}  // namespace game
