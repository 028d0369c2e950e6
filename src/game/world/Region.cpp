/*
 * Moves a region's control and severities tick by tick, and builds, upgrades and removes its
 * laboratories. Deliveries between ticks set `presence` and add to `supplyPerTick`; Tick chooses
 * growth or decay from them, then clears them. Growth that reaches full control goes on to Secure,
 * after which ticks no longer move control or severities. The shared lists of secured and weakened
 * regions hold what the region's own record lacks, and Load reads them to restore `secured`.
 */
#include "game/world/Region.hpp"

#include <algorithm>

#include "core/Strings.hpp"
#include "game/state/Personality.hpp"
#include "game/world/EventRegions.hpp"
#include "game/world/Prices.hpp"
#include "game/world/SavedNumber.hpp"
#include "game/world/SecuringBonus.hpp"

namespace game {
namespace {

// Ends each name in a list of regions.
constexpr char nameEnd = ';';

// Compares whole names, so a region whose name is only part of a listed one does not count as
// listed.
bool IsListed(const Region& region, const StringVariable& list) {
  return std::ranges::count(core::Split(list.Value(), nameEnd), region.SaveKey()) > 0;
}

// Adds a name at most once: "A;" becomes "A;B;" for B, and stays as it is for A.
void AddToList(const Region& region, StringVariable& list) {
  if (!IsListed(region, list)) {
    list.Set(list.Value() + region.SaveKey() + nameEnd);
  }
}

float Rate(const FloatVariable& base, const FloatVariable& factor) {
  return base.Value() * factor.Value();
}

}  // namespace

Region::SeverityBand Region::GetSeverityBand(float severity) {
  // Each threshold belongs to the band above it: 0.8 is High, 0.35 is Mid and 0.34 is Low.
  if (severity >= midToHighSeverity) {
    return SeverityBand::High;
  }
  return severity >= lowToMidSeverity ? SeverityBand::Mid : SeverityBand::Low;
}

std::string Region::GetLocalizedName() const {
  // A region named "North Coast" looks up "REGION_NORTH_COAST".
  return terms.Translate("REGION_" + core::ToUpper(core::ReplaceAll(RegionName(), " ", "_")));
}

void Region::ChangeControl(float change) {
  control = std::clamp(control + change, 0.0F, 1.0F);
  // `secured` stays set, so ticks will not win the lost control back. The list lets Load tell this
  // loss from a record saved before the region was secured.
  if (secured && !IsControlled()) {
    AddToList(*this, weakenedRegions);
  }
}

void Region::UpdateRegionIconUI() {
  if (labIcon) {
    const LabIcon withoutLab = regionLocalLab ? LabIcon::LocalLaboratory : LabIcon::None;
    labIcon->ShowLabIcon(regionLab ? LabIcon::Laboratory : withoutLab);
  }
}

void Region::AddLaboratory() {
  // Goes first because a region never holds both kinds of laboratory.
  RemoveLocalLab();
  AddLaboratory(*Owner().Instantiate(Laboratory::Prefab).Get<Laboratory>());
  UpdateRegionIconUI();
  labAddedEvent.Raise();
  RefreshPanel();
}

Route& Region::AddRoute(const NodePath& routeNodes) {
  Route& route = *regionLab->Owner().Instantiate(Route::Prefab).Get<Route>();
  route.Init(routeNodes);
  regionLab->AddRoute(route);
  routeAddedEvent.Raise();
  RefreshPanel();
  return route;
}

void Region::RemoveLaboratory(bool refund) {
  if (!regionLab) {
    return;
  }
  // Made while the laboratory and its routes still stand and before the count changes, since the
  // removal is priced from them.
  const Invoice invoice = LaboratoryRemovalInvoice(shared, *this);
  while (regionLab->RouteCount() > 0) {
    regionLab->RemoveLastRoute(false);
  }
  presence = false;
  // Takes back the laboratory's own output from what has gathered since the last tick, but never
  // below zero.
  supplyPerTick = std::max(supplyPerTick - regionLab->baseProduction, 0.0F);
  regionLab->Owner().Destroy();

  // With one laboratory fewer, the next costs what this one did.
  ChangeLabCount(shared, -1);
  if (refund) {
    invoice.Settle(currentMoney);
  }
  // Asks for full control, not for `secured`: a secured region that has since been weakened gets
  // no local laboratory.
  if (IsControlled()) {
    AddLocaLab();
  }
  RefreshDisplay();
}

bool Region::HasRouteToNode(const Node& dest) const {
  return regionLab && std::ranges::count(regionLab->Routes(), dest.GetRegion(), &Route::Destination) > 0;
}

std::optional<float> Region::LabUpgradeCost() const {
  return regionLab ? upgradeLabCostTable.CostAt(regionLab->upgradeLevel) : std::nullopt;
}

void Region::UpgradeLab() {
  if (!regionLab) {
    return;
  }
  // Priced at the present level, so it has to come before `upgradeLevel` goes up.
  const Invoice invoice = LabUpgradeInvoice(*this);
  if (!invoice.total) {
    return;
  }
  regionLab->baseProduction += Laboratory::productionPerUpgrade;
  invoice.Settle(currentMoney);
  ++regionLab->upgradeLevel;
  regionLab->UpdateSupply();
  RefreshDisplay();
}

void Region::AddLocaLab() {
  AddLocaLab(*Owner().Instantiate(LocalLaboratory::Prefab).Get<LocalLaboratory>());
  RefreshPanel();
}

void Region::RemoveLocalLab() {
  if (regionLocalLab) {
    regionLocalLab->Owner().Destroy();
    RefreshPanel();
  }
}

// Only ties the two together, in both directions; it raises no event and removes no local
// laboratory.
void Region::AddLaboratory(Laboratory& lab) {
  regionLab = &lab;
  lab.region = this;
}

void Region::AddLocaLab(LocalLaboratory& localLab) {
  regionLocalLab = &localLab;
  localLab.region = this;
}

bool Region::IsListedAsSecured() const {
  return IsListed(*this, securedRegions);
}

RegionSaveDTO Region::Save() const {
  // Filled by position, so the order must match the members of RegionSaveDTO; two swapped numbers
  // would still compile.
  return {SaveKey(),         RegionName(),   localDemand,    minPoliceSeverity,
          minCartelSeverity, policeSeverity, cartelSeverity, control};
}

bool Region::Load(const RegionSaveDTO& dto, bool updateUI) {
  // Either a matching key or a matching name is enough to accept the record.
  if (dto.key != SaveKey() && dto.name != RegionName()) {
    return false;
  }
  localDemand = WithinReason(dto.localDemand);
  minPoliceSeverity = WithinReason(dto.minPoliceSeverity);
  minCartelSeverity = WithinReason(dto.minCartelSeverity);
  policeSeverity = WithinReason(dto.policeSeverity);
  cartelSeverity = WithinReason(dto.cartelSeverity);
  // Must be set before `secured`, which depends on it. A listed region with control 0.6 that is
  // not among the weakened loads as unsecured, so ticks can finish the work.
  control = WithinReason(dto.control);
  // The record may be older than the lists, and would then freeze the region short of full control.
  secured = IsListedAsSecured() && (IsControlled() || IsListed(*this, weakenedRegions));
  // Keeps OnStart from putting the loaded severities back to their minimums.
  loadedData = true;
  if (updateUI) {
    RefreshDisplay();
  }
  return true;
}

void Region::Tick() {
  if (!secured) {
    presence ? Advance() : Decay();
  }
  oversupply = supplyPerTick > localDemand;
  RefreshDisplay();
  // Cleared last, once growth, `oversupply` and the display have used them; the next deliveries
  // count from nothing.
  supplyPerTick = 0;
  presence = false;
}

void Region::OnStart() {
  if (!loadedData) {
    policeSeverity = minPoliceSeverity;
    cartelSeverity = minCartelSeverity;
  }
  EventRegions::Register(*this);
}

void Region::OnDestroy() {
  TickBehavior::OnDestroy();
  EventRegions::Unregister(*this);
}

void Region::Advance() {
  control = std::min(control + Rate(controlGainPerTick, controlGainPerTickMult), 1.0F);
  // Severities still grow once more in the tick that secures the region, and then stand still.
  if (IsControlled()) {
    Secure();
  }
  const float share = SeverityGrowthShare();
  const float policeGain = share * Rate(severityPoliceGainPerTick, severityPoliceGainPerTickMult);
  const float cartelGain = share * Rate(severityCriminalGainPerTick, severityCriminalGainPerTickMult);
  MoveSeveritiesTo(std::min(policeSeverity + policeGain, 1.0F), std::min(cartelSeverity + cartelGain, 1.0F));
}

void Region::Decay() {
  const float policeLoss = Rate(severityPoliceLossPerTick, severityPoliceLossPerTickMult);
  const float cartelLoss = Rate(severityCriminalLossPerTick, severityCriminalLossPerTickMult);
  // Severities sink to the region's own minimums, while control can sink to zero.
  MoveSeveritiesTo(std::max(policeSeverity - policeLoss, minPoliceSeverity),
                   std::max(cartelSeverity - cartelLoss, minCartelSeverity));
  control = std::max(control - Rate(controlLossPerTick, controlLossPerTickMult), 0.0F);
}

void Region::Secure() {
  // Tick calls Advance only while this is false, so later ticks do not pay the bonus or count the
  // region again.
  secured = true;
  AddToList(*this, securedRegions);
  OnControlGained();
  regionSecured.Raise(*this);
  if (IsVacant()) {
    AddLocaLab();
  }
}

void Region::OnControlGained() {
  PaySecuringBonus(shared, GameplayRandom());
  totalRegionsSecured.Add(1);
  if (regionParticleSystem) {
    regionParticleSystem->OnControlChange();
  }
}

// A schemer's surplus keeps police and cartel quiet; enough of it stops their growth, but never reverses it.
float Region::SeverityGrowthShare() const {
  if (SelectedPersonality(shared) != Personality::SCHEMER || supplyPerTick < localDemand) {
    return 1;
  }
  // With a demand of 10, a supply of 14 and a factor of 0.1, the share is 1 - 4 * 0.1 = 0.6; from
  // a supply of 20 it is 0.
  return std::max(1 - (supplyPerTick - localDemand) * schemerSeverityOverflowMult.Value(), 0.0F);
}

void Region::MoveSeveritiesTo(float police, float cartel) {
  if (regionParticleSystem) {
    // The fields still hold the old values here, so they are assigned only at the end. Going from
    // 0.34 to 0.36 changes the band; from 0.5 to 0.6 does not.
    if (GetSeverityBand(police) != GetSeverityBand(policeSeverity)) {
      regionParticleSystem->OnPoliceSeverityChange(*this, true, police > policeSeverity);
    } else if (GetSeverityBand(cartel) != GetSeverityBand(cartelSeverity)) {
      regionParticleSystem->OnPoliceSeverityChange(*this, false, cartel > cartelSeverity);
    }
  }
  policeSeverity = police;
  cartelSeverity = cartel;
}

void Region::RefreshDisplay() {
  UpdateRegionIconUI();
  RefreshPanel();
}

void Region::RefreshPanel() {
  // Other regions tick too, and must not redraw a panel that shows this one.
  if (selectedRegion.Value() == this) {
    updateRegionUI.Raise();
  }
}

}  // namespace game
