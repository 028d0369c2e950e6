#pragma once

#include "engine/services/Settings.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// The one place that changes the language. It applies the stored choice when its scene starts, and stores
// every new one.
class LanguageManager final : public GameComponent {
 public:
  enum class Language { ENGLISH, SPANISH, CATALAN };

  using GameComponent::GameComponent;

  void SetLanguage(int lang) { StartRoutine(SetLanguageRoutine(lang)); }
  void SetNextLanguage();
  void SetPrevLanguage();

 private:
  void OnStart() override;
  int ExecutionOrder() const override { return start_order::preferences; }
  Routine SetLanguageRoutine(int lang);

  engine::Settings& settings = Service<engine::Settings>();
  Language currentLanguage = Language::ENGLISH;
};

}  // namespace game
