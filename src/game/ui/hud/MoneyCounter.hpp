/*
 * Formats and colours the balance in one handler, which runs when the balance changes and again on
 * a change of language, because the number's format comes from the language terms.
 */
#pragma once

#include "engine/ui/Text.hpp"
#include "game/state/Figures.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

// Writes the cash balance in the label on its object.
class MoneyCounter final : public GameComponent {
 public:
  using GameComponent::GameComponent;

 private:
  void OnStart() override {
    Watch(currentMoney, &MoneyCounter::UpdateText);
    Listen(terms.languageChanged, [this] { UpdateText(currentMoney.Value()); });
  }

  void UpdateText(float value) {
    label.Set(Figures(terms).FlooredWhole(value) + "$");
    // Zero takes the debt colour, while a balance of 0.5 reads "0$" in cream.
    label.color = value > 0 ? palette::cream : palette::debt;
  }

  FloatVariable& currentMoney = shared.currentMoney;

  engine::Text& label = *Owner().Get<engine::Text>();
};

}  // namespace game
