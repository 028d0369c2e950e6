#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/region_panel/RegionPanelElement.hpp"

namespace game {

// Says how things stand in the region and what to do next. Where no action is on offer, a heading takes the
// place of the buttons.
class RegionAdviceUI final : public RegionPanelElement {
 public:
  struct View {
    Object& headingStrip;
    engine::Text& heading;
    Object& note;
    engine::Text& text;
  };

  RegionAdviceUI(Object& owner, const View& view) : RegionPanelElement(owner), view(view) {}

 private:
  // Terms, each empty when there is nothing to say.
  struct Advice {
    std::string_view text;
    std::string_view heading;
  };

  void OnCreate() override;
  void UpdateUI() override;
  void OnPlanning(bool value);

  Advice AdviceFor(const Region& region) const;
  static std::string_view AdviceFor(const Laboratory& lab);
  static std::string_view AdviceFor(const Route& incoming);

  IntVariable& labCount = shared.labCount;
  VoidEvent& routeCanvasOpened = shared.openRouteCanvas;
  BoolEvent& regionCanvasOpened = shared.openRegionCanvas;
  bool planning = false;  // While a route is drawn, its end is shown only to be read beside its bill.

  View view;
};

}  // namespace game
