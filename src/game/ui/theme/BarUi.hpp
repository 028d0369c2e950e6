#pragma once

#include "engine/ui/Slider.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// A slanted bar being built: a track, fills laid one over another, and quarter ticks over them all.
class BarUi : public Ui {
 public:
  static constexpr float height = 24;

  BarUi(Ui parent, std::string name, const Placement& placement);

  // An empty fill whose width its owner sets through `placement.size.x`.
  engine::Graphic& AddFill(Color color) const;

  // A fill that a slider drives; the slider is on an object of its own.
  engine::Slider& AddSlider(Color color) const;

  // Sets a sliver of ink at the end of a fill, to part it from a prediction that shows beyond it.
  static void EndWithGap(Ui fill);

 private:
  Ui fills;
};

}  // namespace game
