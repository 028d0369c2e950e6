/*
 * Plays both the consent service and the ad supplier with two pages of the scene. Present shows a
 * page and parks the caller's callback in that page's slot, and a button leads to Dismiss, which
 * hides the page and passes the callback to Reply. Reply puts it off to the next frame, so callers
 * are not called back from inside their own request. A filled slot means that the page is in use.
 */
#include "engine/ads/HouseProvider.hpp"

#include <utility>

namespace engine {
namespace {

constexpr const char* consentSetting = "AdConsent";

}  // namespace

class HouseProvider::Card final : public Interstitial {
 public:
  explicit Card(HouseProvider& provider) : provider(&provider) {}

  bool CanShow() const override { return !shown && provider && provider->CanRequestAds(); }

  // Needs CanShow first, since `provider` is not tested here. The provider keeps the callback,
  // which may therefore destroy this card.
  void Show(AdCallback onFinished) override {
    shown = true;
    provider->Present(provider->card, provider->onCardClosed, std::move(onFinished));
  }

 private:
  Ref<HouseProvider> provider;
  bool shown = false;
};

void HouseProvider::UpdateConsentInfo(const ConsentRequest& /*request*/, AdCallback onUpdated) {
  Reply(std::move(onUpdated));
}

void HouseProvider::ShowConsentFormIfRequired(AdCallback onDismissed) {
  const Consent stored = StoredConsent();
  // Any other stored number, such as the 0 of Unasked, brings up the form.
  if (stored == Consent::Given || stored == Consent::Refused) {
    Reply(std::move(onDismissed));
  } else {
    ShowPrivacyOptionsForm(std::move(onDismissed));
  }
}

void HouseProvider::ShowPrivacyOptionsForm(AdCallback onDismissed) {
  Present(form, onFormDismissed, std::move(onDismissed));
}

void HouseProvider::Initialize(std::function<void()> onInitialized) {
  StartRoutine(RunNextFrame(std::move(onInitialized)));
}

void HouseProvider::LoadInterstitial(const std::string& /*unitId*/, LoadCallback onLoaded) {
  StartRoutine(
      RunNextFrame([this, onLoaded = std::move(onLoaded)] { onLoaded(std::make_unique<Card>(*this), {}); }));
}

HouseProvider::Consent HouseProvider::StoredConsent() const {
  return static_cast<Consent>(settings.GetInt(consentSetting));
}

void HouseProvider::Answer(Consent answer) {
  settings.SetInt(consentSetting, static_cast<int>(answer));
  Dismiss(form, onFormDismissed);
}

void HouseProvider::Present(Object& page, AdCallback& waiting, AdCallback onDismissed) {
  if (waiting) {
    // The newcomer gets the error, and the first caller keeps its slot.
    Reply(std::move(onDismissed), "it is already on screen");
    return;
  }
  waiting = std::move(onDismissed);
  page.SetActive(true);
}

void HouseProvider::Dismiss(Object& page, AdCallback& waiting) {
  page.SetActive(false);
  if (waiting) {
    // Emptied now, so the page can be presented again before the reply arrives, and a repeated
    // Dismiss sends no second reply.
    Reply(std::exchange(waiting, nullptr));
  }
}

void HouseProvider::Reply(AdCallback callback, AdError error) {
  StartRoutine(RunNextFrame([callback = std::move(callback), error = std::move(error)] { callback(error); }));
}

}  // namespace engine
