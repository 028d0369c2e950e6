/*
 * Declares the owner of the loaded interstitial, which links the ad provider to the shared ad
 * variables. Consent comes in through adsCanRequestAds, requests through adsShowInterstitial, and
 * readiness goes out through interstitialReady.
 */
#pragma once

#include "engine/ads/AdProvider.hpp"
#include "game/app/Configuration.hpp"
#include "game/state/GameComponent.hpp"
#include "game/state/StartOrder.hpp"

namespace game {

// Keeps one interstitial loaded for as long as the player consents, and shows it on request.
class AdsBootstrap final : public GameComponent {
 public:
  AdsBootstrap(Object& owner, engine::AdProvider& provider) : GameComponent(owner), provider(provider) {}

  void TryShowInterstitial();

 private:
  int ExecutionOrder() const override { return start_order::ads; }
  void OnCreate() override;
  void OnDestroy() override { interstitialAd.reset(); }

  void InitializeMobileAds();
  Routine WaitForConsentThenLoad();
  void PreloadInterstitial();
  void OnInterstitialLoaded(std::unique_ptr<engine::Interstitial> ad, const engine::AdError& error);
  void OnConsentChanged(bool given);
  void ReplaceInterstitial();

  BoolVariable& adsCanRequestAds = shared.adsCanRequestAds;
  BoolVariable& interstitialReady = shared.interstitialReady;
  VoidEvent& requestInterstitialEvent = shared.adsShowInterstitial;

  const Configuration::Ads& account = Service<Configuration>().ads;
  engine::AdProvider& provider;
  // Null until a load is accepted, and again from each replacement until the next one, so it is
  // tested before use.
  std::unique_ptr<engine::Interstitial> interstitialAd;
  // Both places that start the wait for consent pass this handle, so they restart one routine.
  RoutineHandle waiting;
};

}  // namespace game
