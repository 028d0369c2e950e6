#include "game/scenes/menu/MenuScene.hpp"

#include "engine/ui/Viewport.hpp"
#include "game/app/Configuration.hpp"
#include "game/app/MainMenuManager.hpp"
#include "game/scenes/services/Links.hpp"
#include "game/scenes/settings/LanguageSelector.hpp"
#include "game/scenes/settings/SettingsScreen.hpp"
#include "game/ui/theme/SceneFade.hpp"
#include "game/ui/theme/Shapes.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {
namespace {

// The page's right edge leans: this is its width halfway up, and how much wider it is at the top than at the
// foot.
constexpr float menuPageWidth = 663;
constexpr float menuPageLean = 74;

void RuleMenuPage(Ui page) {
  constexpr float lineStep = 56;
  auto& ruling = page.Group("Ruling").Add<Ruling>(lineStep);
  ruling.rightLean = menuPageLean;
  ruling.color = palette::rule.WithAlpha(0.45F);
  page.Group("Margin", place::LeftEdge(44, 9)).Add<DoubleRule>(palette::red);
}

// The poster stands on the foot of the screen at the scale of a 16:9 one. A taller screen, which is never
// wider than 1920, shows the sky that goes on above it; a 16:9 one has no room for that and so never loads
// it.
void BuildMenuPoster(Ui root) {
  constexpr float posterHeight = engine::Viewport::minCanvasHeight;
  constexpr float posterWidth = 2400;
  root.Illustration(root.LoadPicture("Pictures/menu"), place::BottomEdge(0, posterHeight)).focus = {1, 0.5F};
  const Placement aboveThePoster{{1, 0}, {1, 1}, {1, 1}, {}, {posterWidth, -posterHeight}};
  root.Illustration(root.LoadPicture("Pictures/menu_sky"), aboveThePoster).focus = {1, 0};
}

// The page runs the screen's height; what is printed on it keeps to the middle 1080, as on a 16:9 screen.
Ui BuildMenuPage(Ui root) {
  BuildMenuPoster(root);
  root.Group("Page Shadow", place::LeftEdge(menuPageWidth - 1, 18))
      .Add<SlantedShape>(palette::shadow, menuPageLean, menuPageLean);

  const Ui page = root.Group("Menu Page", place::LeftEdge(0, menuPageWidth));
  page.Add<SlantedShape>(palette::paper, 0, menuPageLean);
  RuleMenuPage(page);
  const Ui column =
      page.Group("Menu Column", place::Left(0, 0, menuPageWidth, engine::Viewport::minCanvasHeight));
  column.Illustration(root.LoadPicture("Pictures/logo"), place::TopLeft(76, 64, 540, 400)).fit =
      engine::Image::Fit::Contain;
  column.Term("MENU_MOTTO", place::TopLeft(84, 474, 540, 76), type::aside.In(palette::fadedInk).Spaced(36));
  return column;
}

ButtonUi MenuButton(Ui page, std::string name, std::string_view key, float row) {
  return page
      .Button(std::move(name), place::TopLeft(80, 700 + row * 112, 480, metric::touch), button_style::dark)
      .WithCaption(key);
}

void BuildOverwriteWarning(const DialogUi& dialog, MainMenuManager& menu) {
  dialog.Heading("MENU_OVERWRITE_TITLE");
  dialog.Body("MENU_OVERWRITE_TEXT");
  dialog.PrimaryButton("Confirm", "MENU_OVERWRITE_CONFIRM", button_style::irreversible)
      .OnTap(menu, &MainMenuManager::OnWarningConfirmButtonPressed);
  dialog.SecondaryButton("Cancel", "COMMON_CANCEL")
      .OnTap(menu, &MainMenuManager::OnWarningCancelButtonPressed)
      .OnTap([dialog] { dialog->SetActive(false); });
}

void BuildTutorialSuggestion(const DialogUi& dialog, MainMenuManager& menu) {
  dialog.Add<TutorialSuggestion>();
  dialog.Heading("MENU_SUGGESTION_TITLE");
  dialog.Body("MENU_SUGGESTION_TEXT");
  dialog.PrimaryButton("Play Tutorial", "MENU_TUTORIAL")
      .OnTap(menu, &MainMenuManager::OnPlayTutorialButtonPressed);
  dialog.SecondaryButton("Skip Tutorial", "MENU_SUGGESTION_SKIP")
      .OnTap(menu, &MainMenuManager::OnTutorialSuggestionConfirmPressed);
}

SaveLoadManager& BuildSaveEraser(Ui root) {
  auto& manager = root.Add<SaveLoadManager>();
  manager.atomManager = &root.Add<AtomSaveLoadManager>();
  return manager;
}

// The language is also offered out here, for a player who cannot read their way to the settings.
void BuildMenuSettings(Ui root) {
  const ButtonUi opener =
      root.Button("Settings", place::TopRight(24, 24, metric::touch, metric::touch)).WithIcon("settings");
  LanguageManager& languages = BuildSettings(root, opener);
  BuildLanguageSelector(root, place::BottomRight(24, 24, narrowLanguageSelector, metric::touch), languages);
}

void OfferWebsite(Ui root) {
  const Placement besideSettings = place::TopRight(40 + metric::touch, 24, metric::touch, metric::touch);
  LinkTo(root.Button("Website", besideSettings).WithIcon("globe"),
         root.Service<Configuration>().links.website);
}

}  // namespace

void BuildMenuScene(Object& root) {
  const Ui page = BuildMenuPage(root);
  const ButtonUi resume = page.Button("Continue", place::TopLeft(80, 568, 480, 116), button_style::main)
                              .WithCaption("MENU_CONTINUE", type::action);

  const Ui dialogs = Ui(root).OnLayer("Dialogs", Layer::Confirm);
  const DialogUi warning = dialogs.Dialog("Overwrite Warning", {1040, 480});
  const DialogUi suggestion = dialogs.Dialog("Tutorial Suggestion", {1040, 480});
  auto& menu =
      root.Add<MainMenuManager>(BuildSaveEraser(root), MainMenuManager::View{warning, suggestion, resume});
  BuildOverwriteWarning(warning, menu);
  BuildTutorialSuggestion(suggestion, menu);

  resume.OnTap(menu, &MainMenuManager::OnContinueButtonPressed);
  MenuButton(page, "New Game", "MENU_NEW_GAME", 0).OnTap(menu, &MainMenuManager::OnPlayButtonPressed);
  MenuButton(page, "Tutorial", "MENU_TUTORIAL", 1).OnTap(menu, &MainMenuManager::OnPlayTutorialButtonPressed);
  MenuButton(page, "Quit", "MENU_QUIT", 2).OnTap(menu, &MainMenuManager::OnQuitButtonPressed);
  BuildMenuSettings(root);
  OfferWebsite(root);
  FadeInScene(root);
}

}  // namespace game
