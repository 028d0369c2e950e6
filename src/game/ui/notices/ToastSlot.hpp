#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"
#include "engine/shared/Variable.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Keeps the toast in its place above the bottom bar, but clear of the region panel while that is out. An
// event's card and the upgrade screens leave it no room that holds nothing to read or touch, so it waits
// while either is up. The toast's placement is measured from the bottom of the screen.
class ToastSlot final : public engine::Component {
 public:
  struct View {
    const engine::Object& regionPanel;  // Slides in from the right edge of the screen.
    const engine::Object& upgrades;
    const engine::BoolVariable& eventOpen;
  };

  ToastSlot(engine::Object& owner, const View& view)
      : Component(owner), view(view), home(owner.placement.position) {}

  bool HasRoom() const { return !view.upgrades.IsShown() && !view.eventOpen.Value(); }

 private:
  static constexpr float gap = 8;
  static constexpr float gainTabHeight = 54;    // The tab under the top bar that counts the day's money.
  static constexpr float abilitiesReach = 484;  // From the left edge, in the bottom corner.

  void OnEnable() override { Update(); }

  void Update() override {
    core::Vec2& position = Owner().placement.position;
    const core::Rect atHome = Owner().WorldRect().Moved(home - position);
    const core::Rect screen = Owner().Parent()->WorldRect();
    const float panelEdge = view.regionPanel.WorldRect().min.x;
    if (!view.regionPanel.IsShown() || atHome.max.x + gap <= panelEdge) {
      position = home;
    } else if (panelEdge - screen.min.x - abilitiesReach >= atHome.Width() + 2 * gap) {
      position = {home.x + panelEdge - gap - atHome.max.x, home.y};
    } else {
      // Between the abilities and the region panel there is no room, so it hangs under the top bar.
      position = Below(screen, atHome, metric::barHeight + gainTabHeight, panelEdge);
    }
  }

  // The position that puts the toast under `top` from the top of the screen, and ending before `right`.
  core::Vec2 Below(const core::Rect& screen, const core::Rect& atHome, float top, float right) const {
    return {home.x + right - gap - atHome.max.x, screen.Height() - top - gap - atHome.Height()};
  }

  View view;
  core::Vec2 home;
};

}  // namespace game
