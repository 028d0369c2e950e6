/*
 * Plugs regions into the record stage: the base class drives saving and loading, and calls the
 * private overrides here to list the regions, copy one into a record, offer it a record and hold
 * that record's numbers in range.
 */
#pragma once

#include "game/save/RecordStage.hpp"
#include "game/world/Region.hpp"

namespace game {

using RegionSaveWrapper = RecordList<RegionSaveDTO>;

// Saves and restores the demand, severities and control of the regions.
class MapSaveLoadManager final : public RecordStage<Region, RegionSaveDTO> {
 public:
  static constexpr std::string_view saveFileName = "regions_save.json";

  explicit MapSaveLoadManager(Object& owner)
      : RecordStage(owner, saveFileName, {"MapSaveLoadManager", "Region", "region save", "region records"}) {}

  // References to regions that no longer exist are dropped first, so a list left with none also
  // means all.
  std::vector<Ref<Region>> regions;  // Empty for all in the scene.

  std::vector<Region*> EnumerateRegions() const { return ListedOrFound(regions); }

 private:
  std::vector<Region*> Targets() const override { return EnumerateRegions(); }
  RegionSaveDTO RecordOf(const Region& region) const override { return region.Save(); }
  bool Offer(Region& region, const RegionSaveDTO& record) const override { return region.Load(record, true); }
  void HoldWithinRules(RegionSaveDTO& record, std::string_view place) const override;
};

}  // namespace game
