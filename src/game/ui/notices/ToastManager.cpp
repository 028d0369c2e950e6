/*
 * Game events become requests in a queue, and one routine takes them out in turn, starting a
 * second routine to show each. That second routine words the notice, sizes the toast and times it.
 * The first waits for it to end or be stopped, so dismissing a toast lets the queue move on by
 * itself.
 */
#include "game/ui/notices/ToastManager.hpp"

#include <cmath>
#include <utility>

#include "core/Strings.hpp"
#include "game/content/ChairmanEvent.hpp"
#include "game/content/ChairmanTrait.hpp"
#include "game/ui/event_dialog/SeverityTerm.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr float toastSeconds = 4;
constexpr float secondsBetweenToasts = 0.5F;

constexpr std::string_view previewKey = "POP_UP_PREDICTED_EVENT";

}  // namespace

void ToastManager::Enqueue(const ToastRequest& request) {
  toastQueue.push_back(request);
  if (!processingCoroutine.IsRunning()) {
    processingCoroutine = StartRoutine(ProcessQueue());
  }
}

// Stopping the routine skips its own last steps, so the toast is hidden here, and no gap follows
// before the next.
void ToastManager::DismissCurrentToast() {
  currentToastRoutine.Stop();
  view.toast.SetActive(false);
}

// The queue is emptied first, so that the processing routine finds nothing left when the current
// toast stops.
void ToastManager::DismissAll() {
  toastQueue.clear();
  DismissCurrentToast();
}

void ToastManager::OnStart() {
  Listen(traitObtained, &ToastManager::OnTraitObtained);
  Listen(traitLost, &ToastManager::OnTraitLost);
  Listen(regionSecured, &ToastManager::OnRegionSecured);
  Listen(earlyLongTick, &ToastManager::OnEarlyLongTick);
  Listen(eventPreview, &ToastManager::OnEventPreview);
}

Routine ToastManager::ProcessQueue() {
  while (!toastQueue.empty()) {
    const ToastRequest request = toastQueue.front();
    toastQueue.pop_front();
    currentToastRoutine = StartRoutine(ShowToast(request));
    while (currentToastRoutine.IsRunning()) {
      co_await NextFrame{};
    }
  }
}

Routine ToastManager::ShowToast(ToastRequest request) {
  // Worded now and not when queued, since its subject may go while it waits. Such a notice ends
  // here, without a gap.
  const std::optional<std::string> text = Wording(request);
  if (!text) {
    co_return;
  }
  Write(*text);
  view.toastIcon.picture = request.kind == ToastKind::TraitLost ? lostIcon : obtainedIcon;
  bool announced = false;
  for (float shown = 0; shown < toastSeconds;) {
    const bool room = view.slot.HasRoom();
    if (!room && announced && OvertakenByEvent(request.kind)) {
      break;  // What it warned of has come.
    }
    view.toast.SetActive(room);
    // Raised once for each notice, when it first has room, and not again when it returns after
    // standing aside.
    if (room && !std::exchange(announced, true)) {
      toastShown.Raise();
    }
    shown += room ? Time().RealDelta() : 0;
    co_await NextFrame{};
  }
  view.toast.SetActive(false);
  co_await RealSeconds{secondsBetweenToasts};
}

void ToastManager::Write(const std::string& text) const {
  view.toastText.Set(text);
  // The toast grows by what the text lacks, which keeps its margins: with a toast of 300, a text
  // of 220 and a preferred width of 259.4, it becomes 340.
  view.toast.placement.size.x += std::ceil(view.toastText.PreferredWidth()) - view.toastText.Owner().Size().x;
}

std::optional<std::string> ToastManager::Wording(const ToastRequest& request) const {
  if (request.kind == ToastKind::earlyLongTick) {
    return terms.Translate("POP_UP_INCOMING_EVENT");
  }
  if (request.trait) {
    const std::string lead = request.kind == ToastKind::TraitLost
                                 ? terms.Translate("POP_UP_TRAIT_LOST")
                                 : terms.Translate("POP_UP_TRAIT_OBTAINED") + " ";
    return lead + request.trait->GetLocalizedTitle(terms);
  }
  if (request.region) {
    return terms.Translate("POP_UP_REGION_SECURED") + request.region->GetLocalizedName();
  }
  return PreviewWording(request.event);
}

std::optional<std::string> ToastManager::PreviewWording(const ChairmanEvent* event) const {
  if (event == nullptr || !event->targetRegion || !terms.Has(previewKey)) {
    return std::nullopt;
  }

  const std::string placed =
      core::ReplaceAll(terms.Translate(previewKey), "{region}", event->targetRegion->GetLocalizedName());
  return core::ReplaceAll(placed, "{severity}", terms.Translate(SeverityTerm(*event)));
}

}  // namespace game
