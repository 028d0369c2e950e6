#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Keeps the toast in its place above the bottom bar, but clear of the region panel while that is out, and
// at the foot of the upgrade screens, which have no bottom bar and keep their words higher up. The toast's
// placement is measured from the bottom of the screen.
class ToastSlot final : public engine::Component {
 public:
  struct View {
    const engine::Object& regionPanel;  // Slides in from the right edge of the screen.
    const engine::Object& upgrades;
  };

  ToastSlot(engine::Object& owner, const View& view)
      : Component(owner), view(view), home(owner.placement.position) {}

 private:
  static constexpr float gap = 8;      // From the region panel.
  static constexpr float footGap = 8;  // From the foot of an upgrade screen.

  void OnEnable() override { Update(); }

  void Update() override {
    core::Vec2& position = Owner().placement.position;
    const core::Rect atHome = Owner().WorldRect().Moved(home - position);
    const float panelEdge = view.regionPanel.WorldRect().min.x;
    if (view.upgrades.IsShown()) {
      position = {home.x, footGap};
    } else if (!view.regionPanel.IsShown() || atHome.max.x + gap <= panelEdge) {
      position = home;
    } else {
      // Between the abilities and the region panel there is no room, so it hangs under the top bar instead,
      // as far over as the panel lets it.
      const float height = Owner().Parent()->Size().y;
      position = {home.x + panelEdge - gap - atHome.max.x,
                  height - metric::barHeight - gap - atHome.Height()};
    }
  }

  View view;
  core::Vec2 home;
};

}  // namespace game
