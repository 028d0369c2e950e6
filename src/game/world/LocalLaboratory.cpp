/*
 * Sells in its region on each tick, and credits its whole production to the region's supply
 * whether or not all of it was sold.
 */
#include "game/world/LocalLaboratory.hpp"

#include "game/world/Region.hpp"
#include "game/world/Selling.hpp"

namespace game {

Object& LocalLaboratory::Prefab(Object& parent) {
  return parent.AddChild("Local Laboratory").Add<LocalLaboratory>().Owner();
}

void LocalLaboratory::Tick() {
  SellUpToDemand(shared, *region, localLabProduction.Value());
  Supply();
}

void LocalLaboratory::Supply() {
  // Added to what is there, where Laboratory overwrites it, so supply already counted for the
  // region is kept.
  region->supplyPerTick += localLabProduction.Value();
}

// Its entry is the header alone.
void LocalLaboratory::OnSave(std::ostream& writer) const {
  RuntimeSaveableHelper::WriteHeader(writer, prefabType, region->SaveKey());
}

void LocalLaboratory::OnLoad(std::istream& reader) {
  Region& home = RuntimeSaveableHelper::VacantRegionOf(RuntimeSaveableHelper::ReadHeader(reader));
  Owner().SetParent(home.Owner());
  home.AddLocaLab(*this);
  Supply();
}

}  // namespace game
