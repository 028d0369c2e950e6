/*
 * Holds the values and signals through which the game's components work together without knowing
 * one another. Each variable is handed one of three lists and a name: the list decides whether it
 * is saved and when it is reset, and the name is the key that the tuning file and Find go by.
 * Events have neither, so they cannot be tuned or looked up; they carry requests and news to
 * whoever listens, as CanvasManager does for the canvases. Many of the values have bounds in
 * Ranges.hpp, and a new variable needs an entry there if it is to be held.
 */
#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/services/Resources.hpp"
#include "engine/shared/Variable.hpp"

namespace engine {
class Object;
}

namespace game {

// Only references and Refs to these are named here, so declaring them is enough; code that uses
// the objects includes their own headers.
class ChairmanEvent;
class ChairmanTrait;
class Region;
class Route;
class Upgrade;
struct ChainedEventInfo;

using engine::BoolEvent, engine::FloatEvent, engine::StringEvent, engine::VoidEvent;
using engine::BoolVariable, engine::FloatVariable, engine::IntVariable, engine::StringVariable;
using engine::Ref;

using ChairmanTraitVariable = engine::Variable<Ref<ChairmanTrait>>;
using RegionVariable = engine::Variable<Ref<Region>>;
using RouteVariable = engine::Variable<Ref<Route>>;
using UpgradeVariable = engine::Variable<Ref<Upgrade>>;

using ChainedEventInfoEvent = engine::Event<const ChainedEventInfo&>;
using ChairmanEventEvent = engine::Event<ChairmanEvent&>;
using ChairmanTraitEvent = engine::Event<ChairmanTrait&>;
using ObjectEvent = engine::Event<engine::Object&>;
using RegionEvent = engine::Event<Region&>;
using UpgradeEvent = engine::Event<Upgrade&>;

// The catalogue of every shared variable and event. It belongs to the app and outlives the scenes.
struct Shared {
  // Takes the initial values from "Tuning/variables"; a variable not named there starts at zero or empty.
  explicit Shared(const engine::Resources& resources);

  // For tuning and scripts; null when there is no such variable.
  engine::AnyVariable* Find(std::string_view name) const;

  // The lists must stay above the variables: members are built in the order of declaration, and
  // each variable is given its list as it is built. They are also destroyed after the variables
  // for the same reason.
  engine::VariableList saved;      // Written with the game, and reset for a new one.
  engine::VariableList transient;  // Never written, but reset with every game.
  engine::VariableList lasting;    // Left alone from one game to the next.

  // Time
  FloatVariable tickTime{saved, "tickTime"};
  BoolVariable paused{transient, "paused"};
  IntVariable ticksRun{transient, "ticksRun"};
  // Held to at least 1, so a 0 read from a save becomes 1.
  IntVariable longTickInterval{saved, "longTickInterval"};
  IntVariable longTickCounter{saved, "longTickCounter"};
  // Its range looks at the day alone, 1 to 31, and does not take the month into account.
  IntVariable currentDay{saved, "currentDay"};
  IntVariable currentMonth{saved, "currentMonth"};
  IntVariable currentYear{saved, "currentYear"};
  VoidEvent enableTimeControls;
  VoidEvent disableTimeControls;
  VoidEvent forcePlay;
  VoidEvent trueUnpause;
  VoidEvent longTickEvent;
  VoidEvent earlyLongTickEvent;
  VoidEvent monthPassed;
  VoidEvent yearPassed;

  // Money and prices
  FloatVariable currentMoney{saved, "currentMoney"};
  FloatVariable moneyGainedLastTick{saved, "moneyGainedLastTick"};
  FloatVariable moneyPerUnit{saved, "moneyPerUnit"};
  // Has no entry in the table of ranges, so HoldWithinRange leaves it as it is; the price follows
  // from labCount.
  FloatVariable labCost{saved, "labCost"};
  FloatVariable labCostMultiplier{saved, "labCostMultiplier"};
  FloatVariable buildingCostMult{saved, "buildingCostMult"};
  FloatVariable labMaintenanceCost{saved, "labMaintenanceCost"};
  // A share from 0 to 1, not a percentage: 0.5 stands for half, and 50 would be held to 1.
  FloatVariable labRefund{saved, "labRefund"};
  FloatVariable upgradeLabCost{saved, "upgradeLabCost"};
  FloatVariable routeBaseCost{saved, "routeBaseCost"};
  FloatVariable routeCostPerNode{saved, "routeCostPerNode"};
  FloatVariable routeCostMultiplier{saved, "routeCostMultiplier"};
  FloatVariable routeMaintenanceCost{saved, "routeMaintenanceCost"};
  FloatVariable routeRefund{saved, "routeRefund"};

  // Laboratories and routes
  IntVariable labCount{saved, "labCount"};
  // Unlike labCount, this is not written, so a save does not bring it back.
  IntVariable routeCount{transient, "routeCount"};
  // Moves between 1 and mostLabs; raising it beyond 3 needs a change to that constant too, or a
  // loaded value is cut back.
  IntVariable maxLabs{saved, "maxLabs"};
  IntVariable maxRoutesPerLab{saved, "maxRoutesPerLab"};
  FloatVariable maxLabProduction{saved, "maxLabProduction"};
  FloatVariable localLabProduction{saved, "localLabProduction"};
  BoolVariable enableRerouting{saved, "enableRerouting"};
  BoolVariable seaRoutesEnabled{saved, "seaRoutesEnabled"};
  BoolVariable controlToLoyaltyMode{transient, "controlToLoyaltyMode"};
  BoolVariable routeModeEnabled{saved, "routeModeEnabled"};
  // Points to a live route, which is why it belongs to a list that is never written.
  RouteVariable reroutingRoute{transient, "reroutingRoute"};
  VoidEvent labAddedEvent;
  VoidEvent routeAddedEvent;
  VoidEvent updateRouteUI;
  ObjectEvent addNodeToRoute;

  // Regions
  FloatVariable controlGainPerTick{saved, "controlGainPerTick"};
  FloatVariable controlLossPerTick{saved, "controlLossPerTick"};
  FloatVariable controlGainPerStar{saved, "controlGainPerStar"};
  FloatVariable controlGainPerTickMult{saved, "controlGainPerTickMult"};
  FloatVariable controlLossPerTickMult{saved, "controlLossPerTickMult"};
  FloatVariable severityPoliceGainPerTick{saved, "severityPoliceGainPerTick"};
  FloatVariable severityPoliceLossPerTick{saved, "severityPoliceLossPerTick"};
  FloatVariable severityCriminalGainPerTick{saved, "severityCriminalGainPerTick"};
  FloatVariable severityCriminalLossPerTick{saved, "severityCriminalLossPerTick"};
  FloatVariable severityPoliceGainPerTickMult{saved, "severityPoliceGainPerTickMult"};
  FloatVariable severityPoliceLossPerTickMult{saved, "severityPoliceLossPerTickMult"};
  FloatVariable severityCriminalGainPerTickMult{saved, "severityCriminalGainPerTickMult"};
  FloatVariable severityCriminalLossPerTickMult{saved, "severityCriminalLossPerTickMult"};
  // Has no bounds in the table, so a value from a save is accepted as it stands.
  IntVariable cartelExpansionHalfLife{saved, "cartelExpansionHalfLife"};
  StringVariable securedRegions{saved, "securedRegions"};
  StringVariable weakenedRegions{saved, "weakenedRegions"};  // Secured, and then set back by an event.
  // Null while no region is selected. CanvasManager clears it when the region canvas opens without
  // its panel.
  RegionVariable selectedRegion{transient, "selectedRegion"};
  FloatVariable gameScale{transient, "gameScale"};
  RegionEvent regionSecured;
  VoidEvent updateRegionUI;

  // Loyalty
  FloatVariable loyalty{saved, "loyalty"};
  // The one value of this group of losses without bounds; the four below are held at zero or more.
  FloatVariable loyaltyLossThreshold{saved, "loyaltyLossThreshold"};
  FloatVariable loyaltyLossLesser{saved, "loyaltyLossLesser"};
  FloatVariable loyaltyLossGreater{saved, "loyaltyLossGreater"};
  FloatVariable loyaltyLossLimit{saved, "loyaltyLossLimit"};
  FloatVariable loyaltyLossMultiplier{saved, "loyaltyLossMultiplier"};

  // Notoriety and capture
  FloatVariable notorietyProgress{saved, "notorietyProgress"};
  FloatVariable notorietyIncreasePerLab{saved, "notorietyIncreasePerLab"};
  FloatVariable notorietyIncreasePerRoute{saved, "notorietyIncreasePerRoute"};
  FloatVariable notorietyGainMult{saved, "notorietyGainMult"};
  // Has no upper bound in the table, so a value past 1 is kept.
  FloatVariable captureProgress{saved, "captureProgress"};
  FloatVariable captureIncreasePerTick{saved, "captureIncreasePerTick"};
  FloatVariable captureGainPerTickMult{saved, "captureGainPerTickMult"};
  BoolVariable notorietyReportOpen{saved, "notorietyReportOpen"};
  VoidEvent captureStarted;

  // The chairman
  IntVariable selectedPersonality{saved, "selectedPersonality"};
  IntVariable selectedPatron{saved, "selectedPatron"};
  StringVariable patronName{saved, "patronName"};
  // These three are shares from 0 to 1, apart from the token counts below.
  FloatVariable personalityMobster{saved, "personalityMobster"};
  FloatVariable personalitySchemer{saved, "personalitySchemer"};
  FloatVariable personalitySubterfuge{saved, "personalitySubterfuge"};
  // A count of tokens from -99 to 9999. AffinityOf picks one of the three by the number of the
  // personality, so its array must keep the order of that enum.
  FloatVariable affinityMobster{saved, "affinityMobster"};
  FloatVariable affinitySchemer{saved, "affinitySchemer"};
  FloatVariable affinitySubterfuge{saved, "affinitySubterfuge"};
  IntVariable mobsterAffinityGainOnControlled{saved, "mobsterAffinityGainOnControlled"};
  FloatVariable schemerNotorietyLossOnControlled{saved, "schemerNotorietyLossOnControlled"};
  FloatVariable schemerSeverityOverflowMult{saved, "schemerSeverityOverflowMult"};
  FloatVariable subterfugeLoyaltyGainOnControlled{saved, "subterfugeLoyaltyGainOnControlled"};

  // Abilities, traits and upgrades
  IntVariable sharedAbilityCooldown{saved, "sharedAbilityCooldown"};
  IntVariable lastAbilityCooldown{saved, "lastAbilityCooldown"};
  IntVariable usesLeft{saved, "usesLeft"};
  StringVariable gridPurchases{saved, "gridPurchases"};
  ChairmanTraitVariable selectedTrait{transient, "selectedTrait"};
  UpgradeVariable selectedUpgrade{transient, "selectedUpgrade"};
  ObjectEvent abilitySelected;
  ChairmanTraitEvent traitObtained;
  ChairmanTraitEvent traitLost;
  VoidEvent updateTraitUI;
  UpgradeEvent upgradePurchased;
  UpgradeEvent revertUpgrade;
  VoidEvent respecUpgrades;
  VoidEvent updateUpgradeUI;

  // Events
  FloatVariable eventCertainty{saved, "eventCertainty"};
  FloatVariable eventMoneyCostMult{saved, "eventMoneyCostMult"};
  FloatVariable eventMoneyProfitMult{saved, "eventMoneyProfitMult"};
  FloatVariable eventLoyaltyCostMult{saved, "eventLoyaltyCostMult"};
  FloatVariable eventLoyaltyProfitMult{saved, "eventLoyaltyProfitMult"};
  FloatVariable eventControlCostMult{saved, "eventControlCostMult"};
  FloatVariable eventControlProfitMult{saved, "eventControlProfitMult"};
  FloatVariable eventPoliceSeverityCostMult{saved, "eventPoliceSeverityCostMult"};
  FloatVariable eventPoliceSeverityProfitMult{saved, "eventPoliceSeverityProfitMult"};
  FloatVariable eventCartelSeverityCostMult{saved, "eventCartelSeverityCostMult"};
  FloatVariable eventCartelSeverityProfitMult{saved, "eventCartelSeverityProfitMult"};
  // The two demand modifiers have no bounds, so unlike the multipliers above they may be negative.
  FloatVariable eventDemandCostModifier{saved, "eventDemandCostModifier"};
  FloatVariable eventDemandProfitModifier{saved, "eventDemandProfitModifier"};
  // Stored as a number, not as a BoolVariable, and without bounds, as are the two below.
  FloatVariable mobsterSpecialOptionFree{saved, "mobsterSpecialOptionFree"};
  FloatVariable schemerSpecialOptionFree{saved, "schemerSpecialOptionFree"};
  FloatVariable subterfugeSpecialOptionFree{saved, "subterfugeSpecialOptionFree"};
  BoolVariable eventOpen{transient, "eventOpen"};
  StringVariable openEventTitle{saved, "openEventTitle"};  // Empty while none is open.
  StringVariable openEventRegion{saved, "openEventRegion"};
  RegionEvent forceEvent;
  VoidEvent rerollEvent;
  VoidEvent discardEvent;
  VoidEvent eventPanelClosed;
  ChairmanEventEvent previewEvent;
  ChainedEventInfoEvent chainEventPooled;

  // What the selected response would change; 0 clears a prediction.
  FloatEvent moneyPrediction;
  FloatEvent loyaltyPrediction;
  FloatEvent controlPrediction;
  FloatEvent demandPrediction;
  FloatEvent policeSeverityPrediction;
  FloatEvent cartelSeverityPrediction;
  FloatEvent affinityMobsterPrediction;
  FloatEvent affinitySchemerPrediction;
  FloatEvent affinitySubterfugePrediction;

  // Requests to change what is on screen
  ChairmanEventEvent openEventCanvas;
  // True also opens the region's info panel; false clears selectedRegion instead.
  BoolEvent openRegionCanvas;
  VoidEvent openRegionMap;
  VoidEvent openRouteCanvas;
  // Leads to the same canvas as the management request below, but to another tab.
  VoidEvent openProdUpgradeCanvas;
  VoidEvent openManagementUpgradeCanvas;
  VoidEvent openRegionInfoPanel;
  VoidEvent closeRegionInfoPanel;

  // The end of a game and its statistics
  FloatVariable playTime{saved, "playTime"};
  FloatVariable totalMoneyGained{saved, "totalMoneyGained"};
  // A debt is kept as a negative number, so the deepest is the lowest: -500 lies within the range,
  // and 500 would be held to 0.
  FloatVariable maxDebtReached{saved, "maxDebtReached"};
  // Has no upper bound, unlike labCount, which stops at 3.
  IntVariable totalLabCount{saved, "totalLabCount"};
  IntVariable totalRoutesCount{saved, "totalRoutesCount"};
  IntVariable totalRegionsSecured{saved, "totalRegionsSecured"};
  IntVariable upgradesPurchasedCount{saved, "upgradesPurchasedCount"};
  // Winning and losing look the same to CanvasManager, which hides the gameplay canvases for
  // either.
  VoidEvent winEvent;
  VoidEvent loseEvent;
  VoidEvent restartEvent;
  VoidEvent QuitEvent;

  // Music
  FloatEvent changeEventMusicParameter;
  FloatEvent changeCaptureParameter;
  VoidEvent playMainMenuMusic;

  // The app around the game
  BoolVariable shouldLoadGame{lasting, "shouldLoadGame"};
  StringVariable navigationRoute{lasting, "navigationRoute"};
  StringEvent showTutorial;

  // Consent and advertising
  BoolVariable adsCanRequestAds{lasting, "adsCanRequestAds"};
  BoolVariable privacyOptionsRequired{lasting, "privacyOptionsRequired"};
  BoolVariable interstitialReady{lasting, "interstitialReady"};
  BoolVariable bannerVisible{lasting, "bannerVisible"};
  VoidEvent privacyOptionsRequested;
  VoidEvent adsShowInterstitial;
};

}  // namespace game
