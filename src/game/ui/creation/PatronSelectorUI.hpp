#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// The carousel of portraits. Each patron has one for every personality, and the one on show is at
// `selectedPatron + selectedPersonality`.
class PatronSelectorUI final : public GameComponent {
 public:
  static constexpr std::string_view patronDataPath = "Patrons\\";
  static constexpr std::string_view TransitionId = "PatronSelectorUI_Transition";
  static constexpr float shownX = -550;

  // The portraits become children of the owner. The template carries an image, and stands at `shownX`.
  PatronSelectorUI(Object& owner, engine::Template patronPrefab)
      : GameComponent(owner), patronPrefab(std::move(patronPrefab)) {}

  void OnLeftButtonPressed();
  void OnRightButtonPressed();

  void LoadPatrons();
  int SafeIndex(int i) const;
  void OnPersonalityChanged();

 private:
  void OnStart() override;

  void Turn(int step, float exitX, float entryX);
  void Glide(engine::Sequence& transition, engine::Image& portrait, float x, float alpha);
  engine::Image& PortraitFor(int personality) const;

  IntVariable& selectedPatron = shared.selectedPatron;
  IntVariable& selectedPersonality = shared.selectedPersonality;
  engine::Tweens& tweens = Service<engine::Tweens>();

  engine::Template patronPrefab;
  std::vector<engine::Image*> patrons;
  bool busy = false;
};

}  // namespace game
