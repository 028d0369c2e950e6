#pragma once

namespace game {

// What lies over what, from the back to the front.
enum class Layer {
  Map,
  MapOverlay,
  MapMarks,
  RouteBuilder,
  RegionPanel,
  Event,
  Hud,
  RouteInstruction,
  UpgradeBackground,
  Upgrades,
  Toast,
  Creation,
  Confirm,
  Notice,
  EndScreen,
  Tutorial,
  Settings,
  Advert,
  Fade,
  Debug,
};

}  // namespace game
