/*
 * Checks the numbers of a loaded region record against a table of ranges and replaces one that
 * lies outside by what its range's Hold gives, with a warning. RecordStage::LoadAll runs this on
 * each readable record before offering it, so a region is handed the held values.
 */
#include "game/save/MapSaveLoadManager.hpp"

#include <array>

#include "game/state/Ranges.hpp"

namespace game {
namespace {

struct RegionField {
  std::string_view key;
  float RegionSaveDTO::*value;
  Range range;
};

// The member pointer picks the number and the key only names it in the warning, so a further
// number needs just a row here.
constexpr std::array regionFields{
    RegionField{"localDemand", &RegionSaveDTO::localDemand, keptDemandRange},
    RegionField{"minPoliceSeverity", &RegionSaveDTO::minPoliceSeverity, severityRange},
    RegionField{"minCartelSeverity", &RegionSaveDTO::minCartelSeverity, severityRange},
    RegionField{"policeSeverity", &RegionSaveDTO::policeSeverity, keptSeverityRange},
    RegionField{"cartelSeverity", &RegionSaveDTO::cartelSeverity, keptSeverityRange},
    RegionField{"control", &RegionSaveDTO::control, controlRange},
};

}  // namespace

void MapSaveLoadManager::HoldWithinRules(RegionSaveDTO& record, std::string_view place) const {
  for (const RegionField& field : regionFields) {
    float& value = record.*field.value;
    if (!field.range.Holds(value)) {
      const float held = field.range.Hold(value);
      core::LogWarning("{}.{}: {} lies outside {} to {}, and is held at {}", place, field.key, value,
                       field.range.least, field.range.most, held);
      value = held;
    }
  }
}

}  // namespace game
