/*
 * Picks one piece of advice for the selected region and writes it to the panel. The tests run from
 * the most specific state to the least: own laboratory, incoming route, local laboratory, no
 * laboratory to spare, free to build. The first match decides both the text and the heading.
 */
#include "game/ui/region_panel/RegionAdviceUI.hpp"

#include "game/world/LabGroupRegistrar.hpp"
#include "game/world/Prices.hpp"

namespace game {

void RegionAdviceUI::UpdateUI() {
  const auto [text, heading] = AdviceFor(*ShownRegion());
  view.headingStrip.SetActive(!heading.empty());
  if (!heading.empty()) {
    view.heading.Set(terms.Translate(heading));
  }
  view.note.SetActive(!text.empty());
  // The height is measured after the new text is set, so the note fits these words and not the
  // last ones.
  if (!text.empty()) {
    view.text.Set(terms.Translate(text));
    view.note.placement.size.y = view.text.PreferredHeight() - view.text.Owner().placement.size.y;
  }
}

RegionAdviceUI::Advice RegionAdviceUI::AdviceFor(const Region& region) const {
  if (region.regionLab) {
    // Only the text is filled in, so the heading stays empty and its strip is hidden.
    return {AdviceFor(*region.regionLab)};
  }
  if (const Route* incoming = LabGroupRegistrar::GetIncomingRoute(region)) {
    return {AdviceFor(*incoming)};
  }
  if (region.regionLocalLab) {
    return {"PANEL_ADVICE_LOCAL_LAB", "PANEL_LOCAL_LAB"};
  }
  if (!CanBuildLaboratory(shared, region)) {
    return {"PANEL_ADVICE_NO_LABS_LEFT", "PANEL_NO_LABS_LEFT"};
  }
  return {labCount.Value() > 0 ? "PANEL_ADVICE_BUILD" : "PANEL_ADVICE_FIRST_LAB"};
}

std::string_view RegionAdviceUI::AdviceFor(const Laboratory& lab) {
  constexpr int routesOnAPage = 3;
  // This test comes before the pause test, so a paused laboratory with three routes gets no advice
  // at all.
  if (lab.RouteCount() >= routesOnAPage) {
    return {};
  }
  if (lab.ProductionPaused()) {
    return "PANEL_ADVICE_LAB_PAUSED";
  }
  if (!lab.HasRoomForRoute()) {
    return "PANEL_ADVICE_ROUTES_FULL";
  }
  return lab.RouteCount() > 0 ? "PANEL_ADVICE_MORE_ROUTES" : "PANEL_ADVICE_FIRST_ROUTE";
}

std::string_view RegionAdviceUI::AdviceFor(const Route& incoming) {
  if (incoming.OriginLabPaused()) {
    return "PANEL_ADVICE_ORIGIN_PAUSED";
  }
  if (incoming.Paused()) {
    return "PANEL_ADVICE_ROUTE_PAUSED";
  }
  return incoming.Destination()->IsControlled() ? "PANEL_ADVICE_ROUTE_SPARE" : "PANEL_ADVICE_SUPPLIED";
}

}  // namespace game
