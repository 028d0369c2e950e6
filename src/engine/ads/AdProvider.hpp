#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What went wrong, or nothing.
using AdError = std::optional<std::string>;
using AdCallback = std::function<void(const AdError&)>;

struct ConsentRequest {
  bool underAgeOfConsent = false;
};

// Asks whether the player agrees to advertisements, and remembers. Callbacks come later, on any thread.
class ConsentProvider {
 public:
  virtual ~ConsentProvider() = default;

  virtual void UpdateConsentInfo(const ConsentRequest& request, AdCallback onUpdated) = 0;

  // The callback also comes when no form was needed.
  virtual void ShowConsentFormIfRequired(AdCallback onDismissed) = 0;
  virtual void ShowPrivacyOptionsForm(AdCallback onDismissed) = 0;

  virtual bool CanRequestAds() const = 0;
  virtual bool ArePrivacyOptionsRequired() const = 0;
};

// A loaded full-screen advertisement, good for one showing.
class Interstitial {
 public:
  virtual ~Interstitial() = default;

  virtual bool CanShow() const = 0;

  // The callback comes once the player has closed it, or with an error when it could not be shown. It may
  // destroy the interstitial.
  virtual void Show(AdCallback onFinished) = 0;
};

// Supplies advertisements. Callbacks come later, always on the main thread.
class AdProvider {
 public:
  using LoadCallback = std::function<void(std::unique_ptr<Interstitial>, const AdError&)>;

  virtual ~AdProvider() = default;

  virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void LoadInterstitial(const std::string& unitId, LoadCallback onLoaded) = 0;
};

}  // namespace engine
