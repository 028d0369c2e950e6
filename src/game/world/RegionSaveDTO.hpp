/*
 * Carries a region's names and numbers between Region::Save and Region::Load, and lists them under
 * fixed keys for a visitor.
 */
#pragma once

#include <string>

namespace game {

// What is saved of a region.
struct RegionSaveDTO {
  std::string key;
  std::string name;
  float localDemand = 0;
  float minPoliceSeverity = 0;
  float minCartelSeverity = 0;
  float policeSeverity = 0;
  float cartelSeverity = 0;
  float control = 0;

  // `self` may be const or not, so one list can serve both writing and reading.
  static void Fields(auto& self, auto field) {
    field("key", self.key);
    field("name", self.name);
    field("localDemand", self.localDemand);
    field("minPoliceSeverity", self.minPoliceSeverity);
    field("minCartelSeverity", self.minCartelSeverity);
    field("policeSeverity", self.policeSeverity);
    field("cartelSeverity", self.cartelSeverity);
    field("control", self.control);
  }
};

}  // namespace game
