/*
 * Builds the chairman's corner of the HUD: a portrait tab that folds away, the ability racks
 * beside it, the hint card above them and the dialog that confirms an ability. The hint comes
 * first, because the racks and the reroll button register with it. Two slides act on nested
 * objects, the fold on the panel and the sinking during an event on the corner round it, so they
 * add up without disturbing each other.
 */
#include "game/scenes/chairman/PatronPanel.hpp"

#include "game/scenes/actions/ConfirmButtons.hpp"
#include "game/scenes/chairman/AbilityRacks.hpp"
#include "game/ui/actions/AbilityConfirmPanelUI.hpp"
#include "game/ui/patron_panel/PatronPanelUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

using engine::TweenAnimation;

constexpr Vec2 portraitTab{224, 352};
constexpr Vec2 rackTab{484, 228};
// Folding lowers the panel by all but the height of the bar, so the top strip of the portrait tab,
// which is the handle, stays in sight.
constexpr float foldDepth = portraitTab.y - metric::barHeight;

// The panel's slide and the arrow's turn carry the same id, so that one id stands for the whole
// fold.
TweenAnimation& AddFoldTween(Ui object, TweenAnimation::Motion motion) {
  return object.Add<TweenAnimation>(std::move(motion), PatronPanelUI::hideTweenId);
}

// Two tabs that read as one outline: both are laid in the trim colour, then both again a little smaller in
// ink.
void BuildPatronFrame(Ui panel) {
  for (const auto& [color, inset] : {std::pair{palette::trim, 0.0F}, {palette::ink, 2.0F}}) {
    for (const Vec2& size : {portraitTab - inset, rackTab - inset}) {
      panel.Group("Tab", place::BottomLeft(0, 0, size.x, size.y)).Add<CornerTab>(color).blocksTouches = true;
    }
  }
}

engine::Button& BuildFoldHandle(Ui tab) {
  const Ui handle = tab.Group("Fold Patron Panel", place::TopEdge(0, metric::barHeight));
  handle.Add<engine::TouchArea>();
  // Pivoted at its middle, so that it turns on the spot: at a share of 0.5 it stands at 90
  // degrees, at 1 it is upside down.
  Object& arrow =
      handle.Icon("triangle_down", place::Top(0, 18, 32, 32).PivotedAt({0.5F, 0.5F}), palette::dim).Owner();
  AddFoldTween(arrow, [&arrow](float share) { arrow.rotation = 180 * share; });

  const Ui plate = handle.Group("Patron Name", place::BottomEdge(10, 48, 4, 4));
  // Cuts off whatever part of a long name reaches past the plate.
  plate.Add<engine::Mask>();
  auto& name = plate.Label(place::Fill(), type::caption.Centered());
  name.Watch(tab.Catalogue().patronName, [&name](const std::string& text) { name.Set(text); });
  return handle.Add<engine::Button>();
}

engine::Image& BuildPatronPortrait(Ui tab) {
  const Ui frame = tab.Plate("Portrait", place::Fill(12, metric::barHeight, 12, 8), palette::blood);
  auto& portrait = frame.Illustration({});
  portrait.focus = {0.5F, 1};
  return portrait;
}

AbilityHintUI& BuildAbilityHint(Ui hud) {
  // Starts 12 to the right of the portrait tab and 12 above the rack tab, at (236, 240). Its two
  // lines of 44 with 12 above and below make up the height of 112.
  const Ui card = hud.Group("Ability Hint", place::BottomLeft(portraitTab.x + 12, rackTab.y + 12, 680, 112));
  card.Add<CutShape>(palette::paper, metric::controlCut).castsShadow = true;
  card.EntersFrom({0, -16});
  // Hidden from the start, until there is something to explain.
  card->SetActive(false);
  auto& summary = card.Label(place::TopEdge(12, 44, 24, 24), type::line.In(palette::ink));
  return card.Add<AbilityHintUI>(
      summary, card.Label(place::BottomEdge(12, 44, 24, 24), type::strong.In(palette::blood)));
}

void BuildAbilityConfirmPanel(Ui layer) {
  const DialogUi dialog = layer.Dialog("Ability Panel", {1040, 600});
  // The description stops 72 above the foot, clear of the rule at 64 and the cooldown line beneath
  // it.
  const AbilityConfirmPanelUI::View view{
      .abilityTitle = dialog.Heading(),
      .descText = dialog.content.Prose(place::Fill(0, 0, 0, 72), type::body.In(palette::ink)),
      .cooldownText =
          dialog.content.Label(place::BottomEdge(0, 52, 52, 0), type::strong.In(palette::fadedInk))};
  dialog.content.Line(place::BottomEdge(64, 2), palette::rule);
  dialog.content.Icon("clock", place::BottomLeft(0, 8, 36, 36), palette::fadedInk);
  AddConfirmButtons(dialog, dialog.Add<AbilityConfirmPanelUI>(view));
}

// During an event even the folded panel's handle leaves the bar, and the reroll takes its place.
void MakeWayDuringEvents(Ui corner, Object& eventControls) {
  // One bar's height is just what a folded panel still shows, so sinking by that much hides it.
  auto& sink = corner.Add<TweenAnimation>(TweenAnimation::Slide(corner, {}, {0, -metric::barHeight}));
  BoolVariable& eventOpen = corner.Catalogue().eventOpen;
  sink.Watch(eventOpen, [&sink, &eventOpen, &eventControls] {
    eventOpen.Value() ? sink.PlayForward() : sink.PlayBackwards();
    eventControls.SetActive(eventOpen.Value());
  });
}

}  // namespace

Object& BuildPatronPanel(const GameplayLayers& layers, CanvasManager& canvases, EventManager& events) {
  AbilityHintUI& hint = BuildAbilityHint(layers.hud);
  // A sibling of the corner, not a child, or the reroll button would sink with it.
  const Ui eventControls = layers.hud.Group("Event Abilities");
  const Ui corner = layers.hud.Group("Patron Corner");
  MakeWayDuringEvents(corner, eventControls);

  const Ui panel = corner.Group("Patron Panel");
  BuildPatronFrame(panel);
  const Ui tab = panel.Group("Patron", place::BottomLeft(0, 0, portraitTab.x, portraitTab.y));
  const Ui racks =
      panel.Group("Racks", place::BottomLeft(portraitTab.x, 8, abilityRackSize.x, abilityRackSize.y));
  // Called for the racks alone, not for the whole panel.
  canvases.BlockAwayFromMap(racks);

  auto& patron = panel.Add<PatronPanelUI>(PatronPanelUI::View{
      .hidePanelTween = AddFoldTween(panel, TweenAnimation::Slide(panel, {}, {0, -foldDepth})),
      .portrait = BuildPatronPortrait(tab),
      .abilityRacks = BuildAbilityRacks(racks, hint, events),
      .rerollButton = BuildRerollButton(eventControls, hint)});
  // Attached last, since the handler belongs to the panel built just above.
  patron.Listen(BuildFoldHandle(tab).clicked, &PatronPanelUI::OnHideShowButtonPressed);

  BuildAbilityConfirmPanel(layers.confirm);
  return corner;
}

}  // namespace game
