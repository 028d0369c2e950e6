#pragma once

#include <string>

#include "game/app/Configuration.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// Asks for an interstitial at natural breaks in play: not soon after launch or after the last one, and only a
// few times a run.
class InterstitialPlacementPolicy final : public GameComponent {
 public:
  using GameComponent::GameComponent;

  // A break is a move up by exactly one level: from a question to a subsection, to a section, to the root.
  static bool IsNaturalBreak(const std::string& prev, const std::string& next);
  bool CanShowNow() const;

 private:
  int ExecutionOrder() const override { return start_order::adPlacement; }
  void OnCreate() override;
  void OnRouteChanged(const std::string& newRoute);
  void TryShowInterstitial();

  StringVariable& navigationRoute = shared.navigationRoute;
  BoolVariable& interstitialReady = shared.interstitialReady;
  VoidEvent& adsShowInterstitial = shared.adsShowInterstitial;

  const Configuration::Ads& limits = Service<Configuration>().ads;
  double appStartTime = 0;
  double lastShownTime = -9999;
  int shownThisSession = 0;
  std::string lastRoute;
};

}  // namespace game
