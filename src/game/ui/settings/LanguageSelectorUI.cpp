#include "game/ui/settings/LanguageSelectorUI.hpp"

#include <tuple>

#include "engine/services/Settings.hpp"
#include "game/state/Languages.hpp"

namespace game {

LanguageSelectorUI::LanguageSelectorUI(Object& owner, Object& catalan, Object& english, Object& spanish)
    : GameComponent(owner),
      labels{&english, &spanish, &catalan},
      leftObj(&catalan),
      centerObj(&english),
      rightObj(&spanish) {}

void LanguageSelectorUI::MoveTextRight() {
  SwapRefsRight();
  SlideTo(*leftObj, leftSlot);
  SlideTo(*centerObj, centerSlot);
  JumpTo(*rightObj, rightSlot);
}

void LanguageSelectorUI::MoveTextLeft() {
  SwapRefsLeft();
  JumpTo(*leftObj, leftSlot);
  SlideTo(*centerObj, centerSlot);
  SlideTo(*rightObj, rightSlot);
}

void LanguageSelectorUI::MoveTextRightInstant() {
  SwapRefsRight();
  JumpToSlots();
}

void LanguageSelectorUI::MoveTextLeftInstant() {
  SwapRefsLeft();
  JumpToSlots();
}

void LanguageSelectorUI::SwapRefsRight() {
  std::tie(leftObj, centerObj, rightObj) = std::tuple(centerObj, rightObj, leftObj);
}

void LanguageSelectorUI::SwapRefsLeft() {
  std::tie(leftObj, centerObj, rightObj) = std::tuple(rightObj, leftObj, centerObj);
}

void LanguageSelectorUI::OnStart() {
  TurnToStoredLanguage();
  // A scene may hold a second selector, whose turns this one must follow.
  Listen(terms.languageChanged, &LanguageSelectorUI::TurnToStoredLanguage);
}

void LanguageSelectorUI::TurnToStoredLanguage() {
  const auto stored = static_cast<std::size_t>(Service<engine::Settings>().GetInt(languageSetting));
  const Object* wanted = stored < labels.size() ? labels[stored] : labels.front();
  if (wanted == leftObj) {
    MoveTextLeftInstant();
  } else if (wanted == rightObj) {
    MoveTextRightInstant();
  }
}

void LanguageSelectorUI::SlideTo(Object& label, Vec2 slot) {
  tweens.Kill(label);
  tweens.MoveLocalX(label, slot.x, slideDuration);
}

void LanguageSelectorUI::JumpTo(Object& label, Vec2 slot) {
  tweens.Kill(label);
  label.placement.position = slot;
}

void LanguageSelectorUI::JumpToSlots() {
  JumpTo(*leftObj, leftSlot);
  JumpTo(*centerObj, centerSlot);
  JumpTo(*rightObj, rightSlot);
}

}  // namespace game
