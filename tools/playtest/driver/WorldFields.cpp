/*
 * Looks up a value of a region, or of its laboratory, by a dotted name and returns it as text. Two
 * tables pair field names with functions that read and format the value. The lookup, the complaint
 * about an unknown field and the list for the help all draw on these tables, so a new row reaches
 * all three. The part before the first dot selects the region, and the prefix "laboratory." in the
 * rest switches from one table to the other.
 */
#include "playtest/driver/WorldFields.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Laboratory.hpp"
#include "game/world/Region.hpp"

namespace playtest {
namespace {

// One row of a table. The name is only a view, so it must outlive the row, as the string literals
// below do.
template <class Entity>
struct Field {
  std::string_view name;
  std::function<std::string(const Entity&)> text;
};

// The invariant culture keeps the decimal mark from following the language in use.
std::string Number(float value) {
  return core::FloatText(value, core::Culture::Invariant());
}

const std::vector<Field<game::Region>>& RegionFields() {
  using game::Region;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<Field<Region>> fields{
      {"control", [](const Region& region) { return Number(region.control); }},
      {"policeSeverity", [](const Region& region) { return Number(region.policeSeverity); }},
      {"cartelSeverity", [](const Region& region) { return Number(region.cartelSeverity); }},
      {"minPoliceSeverity", [](const Region& region) { return Number(region.minPoliceSeverity); }},
      {"minCartelSeverity", [](const Region& region) { return Number(region.minCartelSeverity); }},
      {"localDemand", [](const Region& region) { return Number(region.localDemand); }},
      {"supplyPerTick", [](const Region& region) { return Number(region.supplyPerTick); }},
      {"secured", [](const Region& region) { return core::BoolText(region.IsSecured()); }},
      {"presence", [](const Region& region) { return core::BoolText(region.presence); }},
      {"laboratory", [](const Region& region) { return core::BoolText(region.regionLab != nullptr); }},
      {"localLaboratory",
       [](const Region& region) { return core::BoolText(region.regionLocalLab != nullptr); }},
  };
  return fields;
}

const std::vector<Field<game::Laboratory>>& LaboratoryFields() {
  using game::Laboratory;
  static const std::vector<Field<Laboratory>> fields{
      {"baseProduction", [](const Laboratory& lab) { return Number(lab.baseProduction); }},
      {"bonusProduction", [](const Laboratory& lab) { return Number(lab.bonusProduction); }},
      {"upgradeLevel", [](const Laboratory& lab) { return std::to_string(lab.upgradeLevel); }},
      {"routes", [](const Laboratory& lab) { return std::to_string(lab.RouteCount()); }},
      {"productionPaused", [](const Laboratory& lab) { return core::BoolText(lab.ProductionPaused()); }},
      {"controlGainMode", [](const Laboratory& lab) { return core::BoolText(lab.controlGainMode); }},
  };
  return fields;
}

// Matches the name exactly, case included. An unknown name throws, and the message lists the names
// of both tables, not just of the one searched.
template <class Entity>
std::string Read(const std::vector<Field<Entity>>& fields, const Entity& entity, std::string_view name) {
  const auto field = std::ranges::find(fields, name, &Field<Entity>::name);
  if (field == fields.end()) {
    throw core::Error("there is no field '{}'; try {}", name, WorldFieldNames());
  }
  return field->text(entity);
}

}  // namespace

std::optional<std::string> WorldFieldText(std::string_view name) {
  // Only the first dot splits: "West Coast.laboratory.routes" gives the region "West Coast" and
  // the field "laboratory.routes". Without a dot no region is looked for.
  const std::size_t dot = name.find('.');
  const game::Region* region =
      dot == std::string_view::npos ? nullptr : game::GameManager::FindRegionByName(name.substr(0, dot));
  if (region == nullptr) {
    return std::nullopt;
  }
  // The dot was found if a region was, so this cannot wrap around.
  const std::string_view field = name.substr(dot + 1);
  constexpr std::string_view ofLaboratory = "laboratory.";
  // The prefix includes its dot, so a plain "laboratory" stays with the region's own fields and
  // tells whether there is one.
  if (!field.starts_with(ofLaboratory)) {
    return Read(RegionFields(), *region, field);
  }
  // This has to come before the pointer is followed below.
  if (region->regionLab == nullptr) {
    throw core::Error("{} has no laboratory", region->Owner().name);
  }
  return Read(LaboratoryFields(), *region->regionLab, field.substr(ofLaboratory.size()));
}

std::string WorldFieldNames() {
  std::vector<std::string> names;
  for (const auto& field : RegionFields()) {
    names.emplace_back(field.name);
  }
  for (const auto& field : LaboratoryFields()) {
    names.push_back(fmt::format("laboratory.{}", field.name));
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace playtest
