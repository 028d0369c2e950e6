/*
 * Builds what the player sees of the tutorial: a spotlight, a pointer and a text card, all driven
 * by the stages of an OverlayManager, and a farewell dialog for the end. StageCard ties the parts
 * of the overlay together and passes each text through FillInFigures. Both the card and the dialog
 * offer a way out through SaveLoadManager::QuitGame.
 */
#include "game/scenes/tutorial/TutorialOverlay.hpp"

#include "core/Strings.hpp"
#include "engine/overlay/Spotlight.hpp"
#include "engine/overlay/StageCard.hpp"
#include "game/app/tutorial/TutorialFarewell.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/theme/Shapes.hpp"
#include "game/world/HuntLength.hpp"

namespace game {
namespace {

constexpr float cardWidth = 780;
constexpr float cardMargin = 80;
constexpr float cardHeadHeight = 112;
constexpr float cardGap = 24;
constexpr float leaveWidth = 124;

engine::Spotlight& BuildSpotlight(Ui overlay, engine::OverlayManager& stages) {
  constexpr float dimming = 0.62F;
  auto& spotlight = overlay.Group("Spotlight").Add<engine::Spotlight>(stages);
  spotlight.color = palette::ink.WithAlpha(dimming);
  spotlight.rimColor = palette::cream;
  spotlight.targetRimColor = palette::brass;
  return spotlight;
}

// The hand stands on a dark twin, so that it shows on paper and on brass alike.
Ui BuildPointer(Ui overlay) {
  const Ui pointer = overlay.Group("Pointer", {.pivot = {0.42F, 0.95F}, .size = {88, 88}});
  // The dark twin is 5 larger on every side, 98 against 88, and comes first so that the white hand
  // lies over it.
  pointer.Icon("pointer", place::Fill(-5), palette::ink);
  pointer.Icon("pointer", place::Fill(), palette::white);
  return pointer;
}

Ui BuildCard(Ui overlay, SaveLoadManager& saving) {
  const Ui card = overlay.Paper("Stage Card", place::Center(0, 0, cardWidth, 0));
  card.EntersFrom({0, -24});
  card.Group("Heading Rule", place::TopEdge(cardHeadHeight, 8)).Add<DoubleRule>(palette::red);
  card.Button("Leave Tutorial", place::TopRight(8, 8, leaveWidth, metric::touch), button_style::onPaper)
      .WithIconOver("home", "TUTORIAL_LEAVE")
      .OnTap(saving, &SaveLoadManager::QuitGame);
  return card;
}

// The figures that the lessons quote, as the tuning has them, written in the language being played. The hunt
// has not begun while they are read, so the days it leaves are all of its length.
std::string FillInFigures(const Shared& shared, const engine::Terms& terms, std::string text) {
  const Figures figures(terms);
  // The first entry names std::pair, which gives the list its type, so the others can be plain
  // braces. A text without a given placeholder passes through that step unchanged.
  for (const auto& [placeholder, figure] :
       {std::pair{"{labUpkeep}", figures.Whole(shared.labMaintenanceCost.Value())},
        {"{routeUpkeep}", figures.Whole(shared.routeMaintenanceCost.Value())},
        {"{huntDays}", figures.Whole(HuntDaysLeft(shared))}}) {
    text = core::ReplaceAll(text, placeholder, figure);
  }
  return text;
}

}  // namespace

void BuildTutorialOverlay(Ui layer, engine::OverlayManager& stages, SaveLoadManager& saving) {
  const Ui overlay = layer.Group("Tutorial Overlay");
  engine::Spotlight& spotlight = BuildSpotlight(overlay, stages);
  const Ui card = BuildCard(overlay, saving);
  // The heading ends at 112, where the rule begins. On the right it keeps 124 + 24 = 148 free, and
  // the leave button reaches 8 + 124 = 132 from the edge.
  auto& heading = card.Label(place::TopEdge(8, cardHeadHeight - 8, cardMargin, leaveWidth + cardGap),
                             type::action.In(palette::ink));
  auto& text = card.Label(place::Fill(cardMargin, cardHeadHeight + cardGap, metric::padding, 0),
                          type::body.In(palette::ink).FromTop());
  const ButtonUi next = card.Button("Next", place::BottomRight(metric::padding, cardGap, 260, metric::touch),
                                    button_style::main)
                            .WithCaption("TUTORIAL_NEXT");

  auto& stageCard = overlay.Add<engine::StageCard>(
      stages, engine::StageCard::View{spotlight, card, heading, text, next, BuildPointer(overlay)});
  // The height of the card apart from its text: 112 for the head and 24 above and below the text,
  // 160 in all. The next button adds its own height and one more gap.
  stageCard.frameHeight = cardHeadHeight + 2 * cardGap;
  stageCard.nextButtonHeight = metric::touch + cardGap;
  // The catalogue and the terms are bound by reference, so both must outlive the card. The figures
  // are worked out at each call and follow the values and the language of that moment.
  stageCard.fillIn =
      std::bind_front(FillInFigures, std::cref(layer.Catalogue()), std::cref(layer.Service<engine::Terms>()));
}

Object& BuildTutorialFarewell(Ui layer, SaveLoadManager& saving) {
  const DialogUi dialog = layer.Dialog("Tutorial Farewell", {1120, 620});
  dialog.Heading("TUTORIAL_FAREWELL_TITLE");
  dialog.Body("TUTORIAL_FAREWELL_TEXT");
  dialog.SecondaryButton("Leave Tutorial", "TUTORIAL_TO_MENU").OnTap(saving, &SaveLoadManager::QuitGame);
  const ButtonUi newGame = dialog.PrimaryButton("New Game", "MENU_NEW_GAME");
  // The component needs the button's object and the button needs the component, so the button is
  // made first and its tap is wired last.
  newGame.OnTap(dialog.Add<TutorialFarewell>(*newGame), &TutorialFarewell::StartNewGame);
  return dialog;
}

}  // namespace game
