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

  void UpdateUI() override;

  Advice AdviceFor(const Region& region) const;
  static std::string_view AdviceFor(const Laboratory& lab);
  static std::string_view AdviceFor(const Route& incoming);

  IntVariable& labCount = shared.labCount;

  View view;
};

}  // namespace game
