/*
 * Watches the navigation route and raises the request for an interstitial when a break and the
 * limits allow it. Each route change is compared with the one before, then checked against the
 * cap, the scene, both delays and readiness.
 */
#include "game/app/ads/InterstitialPlacementPolicy.hpp"

#include <regex>
#include <utility>

#include "engine/scene/SceneTree.hpp"
#include "game/state/SceneIndex.hpp"

namespace game {

// regex_match must cover the whole route, so "sec/3/sub/2/q/5" to "sec/3/sub/2" is a break, but
// going straight to "sec/3" is not.
bool InterstitialPlacementPolicy::IsNaturalBreak(const std::string& prev, const std::string& next) {
  static const std::regex RxRoot("");
  static const std::regex RxSection("sec/[^/]+");
  static const std::regex RxSubSection("sec/[^/]+/sub/[^/]+");
  static const std::regex RxQuestion("sec/[^/]+/sub/[^/]+/q/[^/]+");
  const auto moves = [&](const std::regex& from, const std::regex& to) {
    return std::regex_match(prev, from) && std::regex_match(next, to);
  };
  return moves(RxQuestion, RxSubSection) || moves(RxSubSection, RxSection) || moves(RxSection, RxRoot);
}

// With a grace of 30 and a cooldown of 120, a launch at 10 allows nothing before 40, and an ad at
// 50 allows no other before 170.
bool InterstitialPlacementPolicy::CanShowNow() const {
  const double now = Time().RealTime();
  const bool capped = limits.sessionCap > 0 && shownThisSession >= limits.sessionCap;
  const bool teaching = Tree().ActiveScene() == scene_index::tutorial;
  return !capped && !teaching && now >= appStartTime + limits.postLaunchGraceSeconds &&
         now >= lastShownTime + limits.cooldownSeconds && interstitialReady.Value();
}

void InterstitialPlacementPolicy::OnCreate() {
  appStartTime = Time().RealTime();
  lastRoute = navigationRoute.Value();
  Listen(navigationRoute.changed, &InterstitialPlacementPolicy::OnRouteChanged);
}

void InterstitialPlacementPolicy::OnRouteChanged(const std::string& newRoute) {
  // exchange stores the new route and hands back the old one, even when CanShowNow then refuses.
  if (IsActive() && IsNaturalBreak(std::exchange(lastRoute, newRoute), newRoute) && CanShowNow()) {
    TryShowInterstitial();
  }
}

void InterstitialPlacementPolicy::TryShowInterstitial() {
  adsShowInterstitial.Raise();
  lastShownTime = Time().RealTime();
  ++shownThisSession;
}

}  // namespace game
