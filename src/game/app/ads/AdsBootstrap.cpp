/*
 * Carries one interstitial through a cycle of waiting for consent, loading, holding and showing.
 * Provider initialization starts the first wait, and ReplaceInterstitial starts each later one
 * after a show or a withdrawal of consent. interstitialReady is lowered whenever a load begins or
 * the held ad is dropped, so other components can tell when a request is worth making.
 */
#include "game/app/ads/AdsBootstrap.hpp"

#include "core/Log.hpp"

namespace game {

void AdsBootstrap::TryShowInterstitial() {
  if (interstitialAd && interstitialAd->CanShow()) {
    // The callback disregards its error, so a failed show also drops the ad and begins another
    // wait.
    interstitialAd->Show([this](const engine::AdError& /*error*/) { ReplaceInterstitial(); });
  } else {
    core::LogInfo("[AdsBootstrap] Interstitial not ready.");
  }
}

void AdsBootstrap::OnCreate() {
  Listen(requestInterstitialEvent, [this] {
    if (IsActive()) {
      TryShowInterstitial();
    }
  });
  Listen(adsCanRequestAds.changed, &AdsBootstrap::OnConsentChanged);
  InitializeMobileAds();
}

void AdsBootstrap::InitializeMobileAds() {
  if (!account.testDeviceIds.empty()) {
    provider.SetTestDevices(account.testDeviceIds);
  }
  provider.Initialize([this] {
    core::LogInfo("[AdsBootstrap] MobileAds initialized.");
    RestartRoutine(waiting, WaitForConsentThenLoad());
  });
}

Routine AdsBootstrap::WaitForConsentThenLoad() {
  // Consent is polled once a frame; if it is already given, loading starts without waiting for a
  // frame.
  while (!adsCanRequestAds.Value()) {
    co_await NextFrame{};
  }
  PreloadInterstitial();
}

void AdsBootstrap::PreloadInterstitial() {
  interstitialReady.Set(false);
  provider.LoadInterstitial(account.interstitialUnitId,
                            std::bind_front(&AdsBootstrap::OnInterstitialLoaded, this));
}

void AdsBootstrap::OnInterstitialLoaded(std::unique_ptr<engine::Interstitial> ad,
                                        const engine::AdError& error) {
  if (error) {
    core::LogWarning("[AdsBootstrap] Interstitial load failed: {}", *error);
  } else if (!adsCanRequestAds.Value()) {
    // Consent was withdrawn while the load was under way, so this ad is let go and the wait begins
    // again.
    ReplaceInterstitial();
  } else {
    interstitialAd = std::move(ad);
    interstitialReady.Set(interstitialAd->CanShow());
  }
}

// What was loaded under a consent since withdrawn must not be shown.
void AdsBootstrap::OnConsentChanged(bool given) {
  // With no ad held there is nothing to drop: a load still under way is checked on arrival in
  // OnInterstitialLoaded.
  if (!given && interstitialAd) {
    ReplaceInterstitial();
  }
}

void AdsBootstrap::ReplaceInterstitial() {
  interstitialReady.Set(false);
  interstitialAd.reset();
  RestartRoutine(waiting, WaitForConsentThenLoad());
}

}  // namespace game
