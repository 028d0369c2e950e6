/*
 * Builds a strip of three language names between two arrows. LanguageSelectorUI moves the names
 * and LanguageManager changes the language, and each arrow calls both.
 */
#include "game/scenes/settings/LanguageSelector.hpp"

#include "game/ui/settings/LanguageSelectorUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// Puts the outer edge of each arrow 392 / 2 = 196 from the centre, whatever the touch size. The
// label gets the width left between the arrows.
constexpr float arrowOffset = (narrowLanguageSelector - metric::touch) / 2;
constexpr float languageLabelWidth = narrowLanguageSelector - 2 * metric::touch;

// Each language is named in itself, so that a player can find their own from any other.
Object& AddLanguageLabel(Ui strip, std::string_view name, float x) {
  engine::Text& label =
      strip.Label(place::Center(x, 0, languageLabelWidth, metric::touch), type::button.Centered());
  label.Set(name);
  return label.Owner();
}

ButtonUi AddLanguageArrow(Ui selector, std::string name, std::string_view icon, float x) {
  return selector.Button(std::move(name), place::Center(x, 0, metric::touch, metric::touch)).WithIcon(icon);
}

}  // namespace

void BuildLanguageSelector(Ui parent, const Placement& placement, LanguageManager& languages) {
  constexpr float cut = metric::controlCut;
  constexpr float slot = LanguageSelectorUI::slotDistance;
  const Ui selector = parent.Group("Language Selector", placement);
  selector.Add<CutShape>(palette::panel, cut);

  const Ui strip = selector.Group("Languages", place::Fill(cut, 0, cut, 0));
  // Cuts off the names that reach beyond the strip, so a narrow selector does not show the
  // neighbours outside its edges.
  strip.Add<engine::Mask>();
  Object& catalan = AddLanguageLabel(strip, "Català", -slot);
  Object& english = AddLanguageLabel(strip, "English", 0);
  Object& spanish = AddLanguageLabel(strip, "Español", slot);
  // Half-covers the places on either side with the panel's colour, so the name in the middle
  // stands out. These come after the labels in order to lie over them.
  for (const float side : {-slot, slot}) {
    strip.Line(place::Center(side, 0, languageLabelWidth, metric::touch), palette::panel.WithAlpha(0.6F));
  }

  auto& carousel = selector.Add<LanguageSelectorUI>(catalan, english, spanish);
  // The two handlers must go the same way. With only one of them, the name in the middle and the
  // language in use would part.
  AddLanguageArrow(selector, "Previous Language", "chevron_left", -arrowOffset)
      .OnTap(carousel, &LanguageSelectorUI::OnLeftButtonPressed)
      .OnTap(languages, &LanguageManager::SetPrevLanguage);
  AddLanguageArrow(selector, "Next Language", "chevron_right", arrowOffset)
      .OnTap(carousel, &LanguageSelectorUI::OnRightButtonPressed)
      .OnTap(languages, &LanguageManager::SetNextLanguage);
}

}  // namespace game
