#pragma once

#include <optional>
#include <string>

#include "game/world/LabUpgradeCostTable.hpp"
#include "game/world/Laboratory.hpp"
#include "game/world/LocalLaboratory.hpp"
#include "game/world/MapViews.hpp"
#include "game/world/Node.hpp"
#include "game/world/RegionSaveDTO.hpp"
#include "game/world/TickBehavior.hpp"

namespace game {

// One area of the map, known by its object's name. While the product reaches it, the player's control grows
// and so does the attention of police and cartel; at full control it is secured, and ticks leave it be.
class Region final : public TickBehavior {
 public:
  enum class RegionBiome { URBAN, ALPINE, JUNGLE, DESERT };
  enum class SeverityBand { Low, Mid, High };

  static constexpr float lowToMidSeverity = 0.35F;
  static constexpr float midToHighSeverity = 0.8F;
  static SeverityBand GetSeverityBand(float severity);

  Region(Object& owner, Node& node) : TickBehavior(owner), node(node) {}

  Node& node;
  RegionBiome regionBiome = RegionBiome::URBAN;
  LabUpgradeCostTable upgradeLabCostTable;
  Ref<RegionMarker> labIcon;
  Ref<RegionParticles> regionParticleSystem;

  float localDemand = 1;  // Units bought per tick.
  float minPoliceSeverity = 0;
  float minCartelSeverity = 0;
  float policeSeverity = 0;
  float cartelSeverity = 0;
  float control = 0;

  // What has been delivered since the region's last tick.
  bool presence = false;
  float supplyPerTick = 0;

  // Never both.
  Ref<Laboratory> regionLab;
  Ref<LocalLaboratory> regionLocalLab;

  const std::string& RegionName() const { return Owner().name; }
  const std::string& SaveKey() const { return RegionName(); }
  std::string GetLocalizedName() const;

  bool IsControlled() const { return control >= 1; }
  bool IsSecured() const { return secured; }
  // Listed among the secured regions, which a loaded game knows before the region's own record is read.
  bool IsListedAsSecured() const;
  bool IsVacant() const { return !regionLab && !regionLocalLab; }
  bool OverSupply() const { return oversupply; }
  float LocalProduction() const { return regionLab ? regionLab->TotalProduction() : 0; }

  // A secured region stays secured, whatever it loses.
  void ChangeControl(float change);

  void SelectRegion() { selectedRegion.Force(this); }
  void UpdateRegionIconUI();

  // These two only build; BuyLaboratory and BuyRoute also pay and count. A route needs a laboratory here.
  void AddLaboratory();
  Route& AddRoute(const NodePath& routeNodes);

  void RemoveLaboratory(bool refund);
  bool HasRouteToNode(const Node& dest) const;

  // None without a laboratory, or when it can go no further.
  std::optional<float> LabUpgradeCost() const;
  void UpgradeLab();

  void AddLocaLab();
  void RemoveLocalLab();

  // Link the region with a laboratory that already exists.
  void AddLaboratory(Laboratory& lab);
  void AddLocaLab(LocalLaboratory& localLab);

  // Load is false for another region's record. Whether a region is secured is not in its record but in
  // `securedRegions`, so the shared variables are loaded first.
  RegionSaveDTO Save() const;
  bool Load(const RegionSaveDTO& dto, bool updateUI);

  bool IsRegion() const override { return true; }
  void Tick() override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void Advance();
  void Decay();
  void Secure();
  void OnControlGained();
  float SeverityGrowthShare() const;
  void MoveSeveritiesTo(float police, float cartel);
  void RefreshDisplay();
  void RefreshPanel();

  FloatVariable& controlGainPerTick = shared.controlGainPerTick;
  FloatVariable& controlLossPerTick = shared.controlLossPerTick;
  FloatVariable& severityPoliceGainPerTick = shared.severityPoliceGainPerTick;
  FloatVariable& severityPoliceLossPerTick = shared.severityPoliceLossPerTick;
  FloatVariable& severityCriminalGainPerTick = shared.severityCriminalGainPerTick;
  FloatVariable& severityCriminalLossPerTick = shared.severityCriminalLossPerTick;
  FloatVariable& controlGainPerTickMult = shared.controlGainPerTickMult;
  FloatVariable& controlLossPerTickMult = shared.controlLossPerTickMult;
  FloatVariable& severityPoliceGainPerTickMult = shared.severityPoliceGainPerTickMult;
  FloatVariable& severityPoliceLossPerTickMult = shared.severityPoliceLossPerTickMult;
  FloatVariable& severityCriminalGainPerTickMult = shared.severityCriminalGainPerTickMult;
  FloatVariable& severityCriminalLossPerTickMult = shared.severityCriminalLossPerTickMult;
  FloatVariable& schemerSeverityOverflowMult = shared.schemerSeverityOverflowMult;
  FloatVariable& currentMoney = shared.currentMoney;
  IntVariable& totalRegionsSecured = shared.totalRegionsSecured;
  StringVariable& securedRegions = shared.securedRegions;
  StringVariable& weakenedRegions = shared.weakenedRegions;
  RegionVariable& selectedRegion = shared.selectedRegion;
  VoidEvent& labAddedEvent = shared.labAddedEvent;
  VoidEvent& routeAddedEvent = shared.routeAddedEvent;
  VoidEvent& updateRegionUI = shared.updateRegionUI;
  RegionEvent& regionSecured = shared.regionSecured;

  bool oversupply = false;
  bool secured = false;
  bool loadedData = false;
};

}  // namespace game
