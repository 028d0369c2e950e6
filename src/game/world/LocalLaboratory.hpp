#pragma once

#include "game/world/RuntimeSaveable.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// The small site that runs by itself in a secured region without a laboratory. It sells a little, costs
// nothing, and gives no presence.
class LocalLaboratory final : public TickBehavior, public IRuntimeSaveable {
 public:
  static constexpr std::string_view prefabType = "LocalLaboratory";

  using TickBehavior::TickBehavior;
  static Object& Prefab(Object& parent);

  Ref<Region> region;

  void Tick() override;
  void OnSave(std::ostream& writer) const override;
  void OnLoad(std::istream& reader) override;

 private:
  // Adds to the region's supply, without presence.
  void Supply();

  FloatVariable& localLabProduction = shared.localLabProduction;
};

}  // namespace game
