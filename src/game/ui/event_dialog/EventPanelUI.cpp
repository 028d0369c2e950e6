/*
 * Runs an event from opening to answer. `DisplayEvent` takes the pause, publishes the event to
 * shared state and fills the options. `ResponsePressed` then either selects a response, which
 * shows its predictions, or applies the one already selected. Answering, previewing and discarding
 * all clear the selection and end in `ReturnToMap`, which undoes what opening set up.
 * `displayedEvent` is null while nothing is open, and `Localize` and `ClosePanel` rely on that.
 */
#include "game/ui/event_dialog/EventPanelUI.hpp"

#include <utility>

#include "core/Log.hpp"
#include "game/state/Navigation.hpp"
#include "game/ui/event_dialog/SeverityTerm.hpp"
#include "game/world/Region.hpp"

namespace game {

void EventPanelUI::DisplayEvent(ChairmanEvent& event) {
  displayedEvent = &event;
  region = event.targetRegion;
  Owner().SetActive(true);
  pauseHold.Take();
  eventOpen.Set(true);
  openEventTitle.Set(event.event_title);
  openEventRegion.Set(std::string(region->RegionName()));
  navigationRoute.Set(navigation::event);
  currentRegion.SetSilently(region);

  ShowVariant(view.backgroundImg, imgBackgroundFolder, event.background_path);
  ShowVariant(view.eventImg, imgForegroundFolder, event.img_path);
  ShowOptions();
  // Options must be shown or hidden by now, because the `Localize` call in here writes only to
  // active ones.
  ClearSelection();
  updateUI.Raise();
  view.appearSFX.Play();
}

void EventPanelUI::ResponsePressed(int responseIndex) {
  // The exchange also resets the flag, so a preview lasts for one press. That press skips both
  // selecting and answering and goes straight to closing.
  if (!std::exchange(eventPreview, false)) {
    if (responseIndex != selectedResponse) {
      Select(responseIndex);
      return;
    }
    Answer(responseIndex);
  }
  view.confirmSFX.Play();
  ClearSelection();
  eventPanelClosed.Raise();
  ReturnToMap();
}

void EventPanelUI::ClearSelection() {
  selectedResponse = noResponse;
  view.predictionUI.ClearPredictions();
  Localize();
}

void EventPanelUI::Localize() {
  if (!displayedEvent) {
    return;
  }
  view.eventTitle.Set(displayedEvent->GetLocalizedTitle(terms));
  view.eventDesc.Set(displayedEvent->GetLocalizedDesc(terms));
  view.eventSeverityText.Set(terms.Translate(SeverityTerm(*displayedEvent)));
  view.regionName.Set(region->GetLocalizedName());
  for (int index = 0; index < responsesPerEvent; ++index) {
    if (EventOptionUI& option = *view.options.at(index); option.Owner().IsActive()) {
      // Localized responses are counted from 1, but places here from 0.
      option.Localize(displayedEvent->GetLocalizedResponseDesc(terms, index + 1), index == selectedResponse);
    }
  }
}

void EventPanelUI::ClosePanel() {
  if (displayedEvent) {
    ClearSelection();
    ReturnToMap();
  }
}

void EventPanelUI::OnCreate() {
  Listen(discardEvent, &EventPanelUI::ClosePanel);
  Listen(terms.languageChanged, &EventPanelUI::Localize);
}

void EventPanelUI::ShowVariant(engine::Image& image, std::string_view folder, std::string_view pictureSet) {
  const auto variants =
      Service<engine::Resources>().LoadPictures(fmt::format("{}/{}_Variants", folder, pictureSet));
  // With no variants the image keeps the picture it had.
  if (!variants.empty()) {
    image.picture = VisualRandom().Pick(variants);
  }
}

void EventPanelUI::ShowOptions() {
  for (int index = 0; index < responsesPerEvent; ++index) {
    EventOptionUI& option = *view.options.at(index);
    const bool offered = IsOffered(*displayedEvent, index, *region, shared);
    // A response that exists but is not offered stays visible and disabled, while an unoffered
    // place past the end of the list is hidden: with one response, index 0 shows either way, index
    // 1 does not.
    option.Owner().SetActive(offered || index < std::ssize(displayedEvent->responses));
    option.UpdateUI(ResponseAt(index), offered, effectLibrary);
  }
}

const EventResponse& EventPanelUI::ResponseAt(int responseIndex) const {
  // Static, so that the returned reference outlives the call.
  static const EventResponse missing;
  const std::vector<EventResponse>& responses = displayedEvent->responses;
  return responseIndex < std::ssize(responses) ? responses[responseIndex] : missing;
}

void EventPanelUI::Select(int responseIndex) {
  if (selectedResponse != noResponse) {
    view.options.at(selectedResponse)->OnUnselected();
  }
  selectedResponse = responseIndex;
  view.options.at(responseIndex)->OnSelected();
  view.predictionUI.UpdatePredictionsUI(ResponseAt(responseIndex));
  view.selectSFX.Play();
}

void EventPanelUI::Answer(int responseIndex) {
  // A failure is logged and goes no further, so `ResponsePressed` still closes the panel and gives
  // back the pause.
  try {
    ApplyResponse(ResponseAt(responseIndex), *region, shared, effectLibrary);
    if (const auto followUp = DrawFollowUp(*displayedEvent, responseIndex, *region, GameplayRandom())) {
      chainEventPooled.Raise(*followUp);
    }
  } catch (const std::exception& failure) {
    core::LogError("[EventPanelUI] Error applying response {} of '{}'; closing panel anyway: {}",
                   responseIndex, displayedEvent->event_title, failure.what());
  }
}

// Leaving the event level is a break where an advert may show, so it comes once the decision is made.
// `eventOpen` falls last, since an event that was waiting opens at once.
void EventPanelUI::ReturnToMap() {
  displayedEvent = nullptr;
  openRegionCanvas.Raise(true);
  Owner().SetActive(false);
  pauseHold.GiveBack();
  navigationRoute.Set(navigation::gameplay);
  openEventTitle.Set("");
  openEventRegion.Set("");
  // Were this raised earlier, the lines above would blank the title and hide the panel of the
  // event that opens in response.
  eventOpen.Set(false);
}

}  // namespace game
