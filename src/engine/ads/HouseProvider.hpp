#pragma once

#include "engine/ads/AdProvider.hpp"
#include "engine/scene/Object.hpp"
#include "engine/services/Settings.hpp"

namespace engine {

// Consent and advertisements without a network: it shows a form and a card that the game has drawn, keeps the
// answer among the settings and sends nothing anywhere.
class HouseProvider final : public Component, public ConsentProvider, public AdProvider {
 public:
  HouseProvider(Object& owner, Object& form, Object& card) : Component(owner), form(form), card(card) {}

  // For the buttons of the form and the card.
  void Accept() { Answer(Consent::Given); }
  void Decline() { Answer(Consent::Refused); }
  void CloseCard() { Dismiss(card, onCardClosed); }

  void UpdateConsentInfo(const ConsentRequest& request, AdCallback onUpdated) override;
  void ShowConsentFormIfRequired(AdCallback onDismissed) override;
  void ShowPrivacyOptionsForm(AdCallback onDismissed) override;
  bool CanRequestAds() const override { return StoredConsent() == Consent::Given; }
  bool ArePrivacyOptionsRequired() const override { return true; }

  void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) override {}
  void Initialize(std::function<void()> onInitialized) override;
  void LoadInterstitial(const std::string& unitId, LoadCallback onLoaded) override;

 private:
  enum class Consent { Unasked, Given, Refused };
  class Card;

  Consent StoredConsent() const;
  void Answer(Consent answer);
  void Present(Object& page, AdCallback& waiting, AdCallback onDismissed);
  void Dismiss(Object& page, AdCallback& waiting);
  void Reply(AdCallback callback, AdError error = {});

  Settings& settings = Service<Settings>();
  Object& form;
  Object& card;
  AdCallback onFormDismissed;
  AdCallback onCardClosed;
};

}  // namespace engine
