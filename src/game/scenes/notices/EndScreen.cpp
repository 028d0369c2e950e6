/*
 * Builds the end screen in advance on an inactive layer: a backdrop, a paper page with title and
 * statistics, and the buttons that lead out of it. BuildEndScreen gives references to these parts
 * to an EndScreenUI, then ties the win and lose events to its Victory and Defeat. The buttons that
 * call the component are wired last, since it needs the parts before it can exist and they need
 * the component.
 */
#include "game/scenes/notices/EndScreen.hpp"

#include "engine/ui/Viewport.hpp"
#include "game/ui/notices/EndScreenUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// The page keeps the height that it has on a 16:9 screen and stands in the middle of a taller one, over a
// poster that shows more of its sky and floor.
constexpr float pageWidth = 720;
constexpr float pageMargin = 48;
// On the smallest canvas, 1080 high, this gives 1080 - 96 = 984.
constexpr float pageHeight = engine::Viewport::minCanvasHeight - 2 * pageMargin;
// Ruling, rows and table all use this height, which keeps each printed line at the foot of its
// row.
constexpr float statisticHeight = 54;

// The page's entries, each ruled under the one before.
EndScreenUI::Statistics BuildStatistics(Ui table) {
  table.Add<Ruling>(statisticHeight);
  // The lambda keeps its own running `top`, hence `mutable`: rows start at 0, 54, 108 and so on,
  // and the ninth ends at 486.
  auto entry = [table, top = 0.0F](std::string_view icon, std::string_view key) mutable -> engine::Text& {
    const Ui row = table.Group("Statistic", place::TopEdge(top, statisticHeight));
    top += statisticHeight;
    row.Icon(icon, place::Left(0, 0, 36, 36), palette::fadedInk);
    // The right inset of 160 is the width of the value's label, so a long term cannot run under
    // the figure.
    row.Term(key, place::Fill(52, 0, 160, 0), type::line.In(palette::ink));
    return row.Label(place::RightEdge(0, 160), type::strong.In(palette::ink).RightAligned());
  };
  // Braces evaluate from left to right, so this is both the order of the rows and the order of the
  // fields in Statistics. A new entry must fit both, and the 9 in BuildEndScreen has to grow with
  // it.
  return {entry("clock", "ENDSCREEN_PLAY_TIME"),  entry("money", "ENDSCREEN_MONEY_GAINED"),
          entry("warning", "ENDSCREEN_MAX_DEBT"), entry("laboratory", "ENDSCREEN_LABORATORIES"),
          entry("route", "ENDSCREEN_ROUTES"),     entry("upgrade", "ENDSCREEN_UPGRADES"),
          entry("capture", "HUD_CAPTURE"),        entry("notoriety", "HUD_NOTORIETY"),
          entry("control", "ENDSCREEN_CONTROL")};
}

void BuildWaysOut(Ui sheet, EndScreenUI& screen, SaveLoadManager& saving) {
  constexpr float width = 148;
  // A button and its gap: 148 + 12 = 160. Quit stands at 0 from the right and Menu at 160, ending
  // at 308; Restart takes the rest of the width and stops at 320, which leaves the same gap of 12.
  constexpr float step = width + 12;
  // The quit lambda refers to the Shared object itself, not to this local name, so it still works
  // after the function has returned.
  Shared& shared = sheet.Catalogue();
  sheet.Button("Restart", place::BottomEdge(0, metric::mainAction, 0, 2 * step), button_style::main)
      .WithCaption("ENDSCREEN_RESTART")
      .OnTap(screen, &EndScreenUI::OnRestartButtonPressed);
  sheet.Button("Menu", place::BottomRight(step, 0, width, metric::mainAction), button_style::dark)
      .WithIconOver("home", "ENDSCREEN_MENU")
      .OnTap(saving, &SaveLoadManager::SaveAndQuit);
  sheet.Button("Quit", place::BottomRight(0, 0, width, metric::mainAction), button_style::dark)
      .WithIconOver("quit", "ENDSCREEN_QUIT")
      .OnTap([&shared] { shared.QuitEvent.Raise(); });
}

}  // namespace

void BuildEndScreen(Ui root, SaveLoadManager& saving) {
  const Ui layer = root.OnLayer("End Screen Layer", Layer::EndScreen);
  layer->SetActive(false);

  const Ui background = layer.Plate("Backdrop", place::Fill(), palette::ink);
  background.EntersFrom({}, 0.7F);
  // No picture yet: which of the three loaded below belongs here depends on how the game ends.
  auto& picture = background.Illustration({});

  const Ui page = layer.Paper("Last Page", place::Right(pageMargin, 0, pageWidth, pageHeight));
  page.EntersFrom({pageWidth / 3, 0}, 0.7F);
  // The sheet begins 16 below the page's top, so in its terms the rule lies from 288 to 296,
  // between the subtitle, which ends at 276, and the statistics, which start at 304.
  page.Group("Heading Rule", place::TopEdge(304, 8)).Add<DoubleRule>(palette::red);
  const Ui sheet = page.Group("Sheet", place::Fill(80, 16, 40, metric::padding));
  auto& title = sheet.Label(place::TopEdge(0, 152), type::hero.In(palette::blood));
  auto& subtitle = sheet.Label(place::TopEdge(148, 128), type::aside.In(palette::ink).FromTop());
  const auto statistics =
      BuildStatistics(sheet.Group("Statistics", place::TopEdge(304, 9 * statisticHeight)));
  // Hangs from the layer and not from the page, so it neither slides in nor disappears with the
  // page.
  const ButtonUi world = layer.Button("View World", place::BottomLeft(24, 8, 360, metric::touch))
                             .WithIconBeside("globe", "ENDSCREEN_VIEW_WORLD");
  // front() needs at least one Text, so the caption has to be on the button before this line.
  engine::Text& worldCaption = *world->GetAllBelow<engine::Text>().front();

  auto& screen = layer.Add<EndScreenUI>(
      EndScreenUI::View{background, page, title, subtitle, picture, worldCaption, statistics});
  screen.victoryBackgroundSprite = layer.LoadPicture("Pictures/end_victory");
  screen.loyaltyDefeatBackgroundSprite = layer.LoadPicture("Pictures/end_loyalty");
  screen.captureDefeatBackgroundSprite = layer.LoadPicture("Pictures/end_capture");
  screen.Listen(layer.Catalogue().winEvent, &EndScreenUI::Victory);
  screen.Listen(layer.Catalogue().loseEvent, &EndScreenUI::Defeat);

  BuildWaysOut(sheet, screen, saving);
  world.OnTap(screen, &EndScreenUI::OnWorldButtonPressed);
}

}  // namespace game
