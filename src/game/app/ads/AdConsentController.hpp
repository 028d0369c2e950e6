#pragma once

#include "engine/ads/AdProvider.hpp"
#include "engine/scene/MainThreadContext.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Gathers the player's consent when the app starts, and again on request, and publishes the answer.
class AdConsentController final : public GameComponent {
 public:
  AdConsentController(Object& owner, engine::ConsentProvider& consent)
      : GameComponent(owner), consent(consent) {}

  void StartConsentFlow();
  void ShowPrivacyOptions();

 private:
  static engine::ConsentRequest BuildRequestParameters() { return {.underAgeOfConsent = false}; }

  void OnCreate() override;

  // The provider may call these three on any thread.
  void OnConsentInfoUpdated(const engine::AdError& error);
  void OnConsentFormDismissed(const engine::AdError& error);
  void OnPrivacyOptionsDismissed(const engine::AdError& error);
  void RunOnMainThread(std::function<void()> action);

  BoolVariable& adsCanRequestAds = shared.adsCanRequestAds;
  BoolVariable& privacyOptionsRequired = shared.privacyOptionsRequired;
  VoidEvent& privacyOptionsRequested = shared.privacyOptionsRequested;

  engine::ConsentProvider& consent;
  engine::MainThreadContext* mainThreadContext = nullptr;
};

}  // namespace game
