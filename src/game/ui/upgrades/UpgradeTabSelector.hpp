#pragma once

#include <functional>

#include "engine/scene/Object.hpp"
#include "engine/ui/Control.hpp"

namespace game {

// Shows one of the upgrade screen's two tabs, before its own background.
class UpgradeTabSelector final : public engine::Component {
 public:
  struct Tab {
    engine::Button& button;
    engine::Object& page;
    engine::Object& background;

    void Show(bool shown) const {
      page.SetActive(shown);
      background.SetActive(shown);
      button.SetSelected(shown);
    }
  };

  UpgradeTabSelector(engine::Object& owner, const Tab& production, const Tab& management)
      : Component(owner), production(production), management(management) {}

  // Heard when the other tab is chosen, so that nothing chosen on one is left standing on the other.
  std::function<void()> switched;

  void SelectProductionTab() { Select(production, management); }
  void SelectManagementTab() { Select(management, production); }

 private:
  void Select(const Tab& chosen, const Tab& other) {
    chosen.Show(true);
    other.Show(false);
    if (shown != &chosen && switched) {
      switched();
    }
    shown = &chosen;
  }

  Tab production;
  Tab management;
  const Tab* shown = nullptr;
};

}  // namespace game
