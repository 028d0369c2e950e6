#pragma once

#include <array>
#include <string_view>

#include "game/events/ResponseRules.hpp"
#include "game/sound/SFXSingle.hpp"
#include "game/ui/event_dialog/EventOptionUI.hpp"
#include "game/ui/event_dialog/EventPredictionUI.hpp"
#include "game/world/PauseHold.hpp"

namespace game {

// The event dialog. A first tap on a response predicts what it would do, and a second one does it. Its object
// is shown only while an event is open.
class EventPanelUI final : public GameComponent {
 public:
  struct View {
    engine::Text& eventTitle;
    engine::Text& eventDesc;
    engine::Text& eventSeverityText;
    engine::Text& regionName;
    engine::Image& eventImg;
    engine::Image& backgroundImg;
    std::array<EventOptionUI*, responsesPerEvent> options;
    EventPredictionUI& predictionUI;
    SFXSingle& appearSFX;
    SFXSingle& selectSFX;
    SFXSingle& confirmSFX;
  };

  EventPanelUI(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  bool eventPreview = false;  // The next tap on a response closes the dialog and applies nothing.

  // The event's `targetRegion` must be set.
  void DisplayEvent(ChairmanEvent& event);

  // Responses are counted from 0.
  void ResponsePressed(int responseIndex);

  bool ValidateButton(const EventResponse& response, const Region& target) const {
    return CanChoose(response, target, shared);
  }

  void ClearSelection();
  void Localize();

  // Returns to the map without an answer; does nothing while no event is open.
  void ClosePanel();

 private:
  static constexpr int noResponse = -1;
  static constexpr std::string_view imgForegroundFolder = "Event Foregrounds";
  static constexpr std::string_view imgBackgroundFolder = "Event Backgrounds";

  void OnCreate() override;
  void OnDestroy() override { eventOpen.SetSilently(false); }

  void ShowVariant(engine::Image& image, std::string_view folder, std::string_view pictureSet);
  void ShowOptions();
  const EventResponse& ResponseAt(int responseIndex) const;

  void Select(int responseIndex);
  void Answer(int responseIndex);
  void ReturnToMap();

  BoolVariable& eventOpen = shared.eventOpen;
  RegionVariable& currentRegion = shared.selectedRegion;
  StringVariable& navigationRoute = shared.navigationRoute;
  StringVariable& openEventTitle = shared.openEventTitle;
  StringVariable& openEventRegion = shared.openEventRegion;
  BoolEvent& openRegionCanvas = shared.openRegionCanvas;
  VoidEvent& discardEvent = shared.discardEvent;
  VoidEvent& updateUI = shared.updateRegionUI;
  VoidEvent& eventPanelClosed = shared.eventPanelClosed;
  ChainedEventInfoEvent& chainEventPooled = shared.chainEventPooled;

  View view;
  PassiveEffectLibrary effectLibrary = PassiveEffectLibrary::Load(Service<engine::Resources>());

  // The canvas manager holds the pause too, but only for the events that come through it.
  PauseHold pauseHold{*this, shared};

  Ref<ChairmanEvent> displayedEvent;
  Ref<Region> region;
  int selectedResponse = noResponse;
};

}  // namespace game
