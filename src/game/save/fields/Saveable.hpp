#pragma once

#include "game/state/GameComponent.hpp"

namespace game {

// Opts its object in to the field save, under a name that must be the same in every run.
class Saveable final : public GameComponent {
 public:
  // Without a GUID it draws one when it is enabled.
  explicit Saveable(Object& owner, std::string guid = "") : GameComponent(owner), guid(std::move(guid)) {}

  const std::string& Guid() const { return guid; }
  void RegenerateGuid();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string guid;
};

}  // namespace game
