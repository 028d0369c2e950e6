#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/state/GameComponent.hpp"
#include "game/ui/notices/ToastSlot.hpp"
#include "game/world/Region.hpp"

namespace game {

// Shows short notices one at a time, in the order in which they came. It runs on real time, paused or not. A
// notice waits, or stands aside for a while, when its slot has no room; its time runs only while it shows.
class ToastManager final : public GameComponent {
 public:
  enum class ToastKind { TraitObtained, TraitLost, RegionSecured, earlyLongTick, EventPreview };

  // Only the link that the kind needs is set.
  struct ToastRequest {
    ToastKind kind = ToastKind::earlyLongTick;
    Ref<ChairmanTrait> trait = nullptr;
    Ref<Region> region = nullptr;
    Ref<ChairmanEvent> event = nullptr;
  };

  // The text stretches with the toast, which is made as wide as each notice needs.
  struct View {
    Object& toast;
    const ToastSlot& slot;
    engine::Text& toastText;
    engine::Image& toastIcon;
  };

  ToastManager(Object& owner, const View& view) : GameComponent(owner), view(view) {}

  engine::Picture obtainedIcon;
  engine::Picture lostIcon;
  VoidEvent toastShown;

  void Enqueue(const ToastRequest& request);
  void DismissCurrentToast();
  void DismissAll();

 private:
  void OnStart() override;

  void OnTraitObtained(ChairmanTrait& trait) { Enqueue({.kind = ToastKind::TraitObtained, .trait = &trait}); }
  void OnTraitLost(ChairmanTrait& trait) { Enqueue({.kind = ToastKind::TraitLost, .trait = &trait}); }
  void OnRegionSecured(Region& region) { Enqueue({.kind = ToastKind::RegionSecured, .region = &region}); }
  void OnEarlyLongTick() { Enqueue({.kind = ToastKind::earlyLongTick}); }
  void OnEventPreview(ChairmanEvent& event) { Enqueue({.kind = ToastKind::EventPreview, .event = &event}); }

  Routine ProcessQueue();
  Routine ShowToast(ToastRequest request);
  void Write(const std::string& text) const;
  static bool OvertakenByEvent(ToastKind kind) {
    return kind == ToastKind::earlyLongTick || kind == ToastKind::EventPreview;
  }

  // None when what the notice is about has gone.
  std::optional<std::string> Wording(const ToastRequest& request) const;
  std::optional<std::string> PreviewWording(const ChairmanEvent* event) const;

  ChairmanTraitEvent& traitObtained = shared.traitObtained;
  ChairmanTraitEvent& traitLost = shared.traitLost;
  RegionEvent& regionSecured = shared.regionSecured;
  VoidEvent& earlyLongTick = shared.earlyLongTickEvent;
  ChairmanEventEvent& eventPreview = shared.previewEvent;

  View view;
  std::deque<ToastRequest> toastQueue;
  RoutineHandle processingCoroutine;
  RoutineHandle currentToastRoutine;
};

}  // namespace game
