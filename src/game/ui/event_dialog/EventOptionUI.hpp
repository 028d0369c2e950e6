#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/state/GameComponent.hpp"
#include "game/ui/event_dialog/EffectIcon.hpp"

namespace game {

// One response in the event dialog. It shows its text, the request for a second tap, or that it is refused.
class EventOptionUI final : public GameComponent {
 public:
  struct View {
    engine::Button& button;
    ButtonFace& background;
    engine::Text& optionDesc;
    Ui selection;
    Ui refusal;
    std::vector<EffectIcon> effectIcons;  // From the right edge inwards.
  };

  EventOptionUI(Object& owner, View view) : GameComponent(owner), view(std::move(view)) {}

  void UpdateUI(const EventResponse& response, bool valid, const PassiveEffectLibrary& effectLibrary);
  void Localize(std::string_view localizedDesc, bool selected);

  void OnSelected() { ShowState(true); }
  void OnUnselected() { ShowState(false); }

 private:
  void ShowEffects(const EventResponse& response, const PassiveEffectLibrary& effectLibrary);
  void ShowState(bool selected);

  View view;
};

}  // namespace game
