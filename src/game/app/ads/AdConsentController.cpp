/*
 * Runs the consent exchange with the provider and publishes its results in shared variables.
 * Creation starts an update of the consent info; its success leads to the form if one is required,
 * and the form's dismissal publishes whether ads may be requested. A later request opens the
 * privacy options, which refresh both variables on closing. Provider callbacks reach those
 * variables through RunOnMainThread.
 */
#include "game/app/ads/AdConsentController.hpp"

#include "core/Log.hpp"

namespace game {

void AdConsentController::StartConsentFlow() {
  core::LogInfo("[Consent] Updating consent info\uFFFD");
  consent.UpdateConsentInfo(BuildRequestParameters(),
                            std::bind_front(&AdConsentController::OnConsentInfoUpdated, this));
}

void AdConsentController::ShowPrivacyOptions() {
  if (!consent.ArePrivacyOptionsRequired()) {
    core::LogInfo("[Consent] Privacy options not required by SDK; ignoring ShowPrivacyOptions.");
    return;
  }
  consent.ShowPrivacyOptionsForm(std::bind_front(&AdConsentController::OnPrivacyOptionsDismissed, this));
}

void AdConsentController::OnCreate() {
  // Found before the flow starts, since the provider's callbacks rely on it to choose how to reach
  // the main thread.
  mainThreadContext = Owner().GetAbove<engine::MainThreadContext>();
  Listen(privacyOptionsRequested, [this] {
    if (IsActive()) {
      ShowPrivacyOptions();
    }
  });
  StartConsentFlow();
}

void AdConsentController::OnConsentInfoUpdated(const engine::AdError& error) {
  if (error) {
    core::LogWarning("[Consent] Consent info update failed: {}", *error);
    return;
  }
  RunOnMainThread([this] { privacyOptionsRequired.Set(consent.ArePrivacyOptionsRequired()); });
  consent.ShowConsentFormIfRequired(std::bind_front(&AdConsentController::OnConsentFormDismissed, this));
}

// The error is ignored because the answer comes from CanRequestAds, which is asked again however
// the form ended.
void AdConsentController::OnConsentFormDismissed(const engine::AdError& /*error*/) {
  RunOnMainThread([this] {
    const bool allowed = consent.CanRequestAds();
    adsCanRequestAds.Set(allowed);
    core::LogInfo("[Consent] CanRequestAds = {}", allowed ? "True" : "False");
  });
}

void AdConsentController::OnPrivacyOptionsDismissed(const engine::AdError& error) {
  // On an error both variables keep their earlier values.
  if (error) {
    core::LogWarning("[Consent] Privacy options error: {}", *error);
    return;
  }
  RunOnMainThread([this] {
    adsCanRequestAds.Set(consent.CanRequestAds());
    privacyOptionsRequired.Set(consent.ArePrivacyOptionsRequired());
    core::LogInfo("[Consent] Privacy options closed; state refreshed.");
  });
}

// Without a context above the owner, the action waits for the next frame as a routine of this
// component.
void AdConsentController::RunOnMainThread(std::function<void()> action) {
  if (mainThreadContext != nullptr) {
    mainThreadContext->Post(std::move(action));
  } else {
    StartRoutine(engine::RunNextFrame(std::move(action)));
  }
}

}  // namespace game
