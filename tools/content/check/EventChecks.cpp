/*
 * Logs each fault it finds in the loaded events. CheckEvents joins the drawn, follow-up and dated
 * events into one list and runs the per-event checks over it. It then runs the checks that need a
 * whole set: shared foregrounds, the regions of dated events, and whether each nature has enough
 * events to draw from. The events come from the static EventLibrary, which must be filled
 * beforehand, while pictures, passive effects and the world file are read from the asset folder.
 */
#include "content/check/EventChecks.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "core/Log.hpp"
#include "engine/services/Resources.hpp"
#include "game/content/EnumNames.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/PassiveEffectLibrary.hpp"
#include "game/events/ResponseRules.hpp"
#include "game/world/WorldFile.hpp"

namespace tools {
namespace {

using game::ChairmanEvent, game::EventLibrary;
using Parameter = ChairmanEvent::Parameter;
using Nature = ChairmanEvent::EventNature;

// The reason is formatted first and then passed on as an argument, so braces in an event's own
// text are never read as placeholders.
template <class... Args>
void Fault(const ChairmanEvent& event, fmt::format_string<Args...> reason, Args&&... args) {
  core::LogError("{}: {}", event.textAssetPath, fmt::format(reason, std::forward<Args>(args)...));
}

// Gives one value per matching effect, in response order and with duplicates kept. Two responses
// that change the parameter by -1 and 2 give {-1, 2}.
std::vector<float> EffectValues(const ChairmanEvent& event, Parameter parameter) {
  std::vector<float> values;
  for (const game::EventResponse& response : event.responses) {
    for (const game::ResponseEffect& effect : response.effects) {
      if (effect.parameter == parameter) {
        values.push_back(effect.value);
      }
    }
  }
  return values;
}

// Judges each effect alone, not their sum: values of 3 and -1 still count as lowering, because the
// player may pick the response with -1.
bool Lowers(const ChairmanEvent& event, Parameter parameter) {
  return std::ranges::any_of(EffectValues(event, parameter), [](float value) { return value < 0; });
}

void CheckPictureSet(const ChairmanEvent& event, const core::Path& assets, std::string_view kind,
                     const std::string& name) {
  const std::string set = fmt::format("{}/{}_Variants", kind, name);
  // An event may name no picture, so an empty name passes. The directory test must come before
  // is_empty, which throws for a path that does not exist.
  if (!name.empty() &&
      (!std::filesystem::is_directory(assets / set) || std::filesystem::is_empty(assets / set))) {
    Fault(event, "there is no picture set {}", set);
  }
}

// A game draws about half the events, so a scene shared by more than four of them would come round again and
// again.
void CheckForegroundsAreNotOverused(const std::vector<const ChairmanEvent*>& events) {
  constexpr std::size_t mostEvents = 4;
  std::map<std::string, std::vector<std::string>> users;
  for (const ChairmanEvent* event : events) {
    if (!event->img_path.empty()) {
      users[event->img_path].push_back(event->textAssetPath);
    }
  }
  for (const auto& [name, files] : users) {
    // Exactly four events may share a foreground; the fifth brings the error, which lists the
    // files of all five.
    if (files.size() > mostEvents) {
      core::LogError("Event Foregrounds/{}_Variants: {} events show it, more than {}: {}", name, files.size(),
                     mostEvents, fmt::join(files, ", "));
    }
  }
}

void CheckPassiveEffects(const ChairmanEvent& event, const game::PassiveEffectLibrary& library) {
  for (const float index : EffectValues(event, Parameter::PASSIVE_EFFECT)) {
    // Effect values are floats, so the size is converted for the comparison. With three passive
    // effects, 2 passes while 3 and -1 are reported.
    if (index < 0 || index >= static_cast<float>(library.indexedEffects.size())) {
      Fault(event, "there is no passive effect {}", index);
    }
  }
}

void CheckFollowUps(const game::ChairmanChainEvent& event) {
  for (const game::ChainedEventInfo& link : event.chainedEvents) {
    if (EventLibrary::FindChainEvent(link.event_title) == nullptr) {
      Fault(event, R"(there is no follow-up "{}")", link.event_title);
    }
    // Responses are counted from 0 here: with two of them, 0 and 1 pass and 2 is reported.
    // std::ssize is signed, so the comparison does not turn a negative index into a huge one.
    if (link.boundResponse < 0 || link.boundResponse >= std::ssize(event.responses)) {
      Fault(event, R"(there is no response {} to lead to "{}")", link.boundResponse, link.event_title);
    }
  }
}

void CheckRegions(const engine::Resources& resources) {
  // Parsed once for all the dated events. The list is initialised from the temporary's member, so
  // it outlives the parsed file.
  const auto regions = game::WorldFile::Parse(resources.LoadText("World/world")).regions;
  for (const game::DatedChairmanEvent& event : EventLibrary::DatedEvents()) {
    if (std::ranges::count(regions, event.affectedRegion, &game::WorldFile::RegionEntry::name) == 0) {
      Fault(event, R"(there is no region "{}")", event.affectedRegion);
    }
  }
}

void CheckWritersRules(const ChairmanEvent& event) {
  // An index of 0 or more marks a drawn event, and those are exempt from the CONTROL rule below.
  const bool isDrawn = EventLibrary::GetEventIndex(event) >= 0;
  if (!isDrawn && Lowers(event, Parameter::CONTROL)) {
    Fault(event, "a follow-up or dated event must not lower CONTROL, which a secured region never regains");
  }
  if (Lowers(event, Parameter::PRODUCTION)) {
    Fault(event, "an event must not lower PRODUCTION for good; use a passive effect");
  }
  if (event.HasEffect(Parameter::DESTROY_LAB) && !event.RequiresRoute()) {
    Fault(event,
          "an event with DESTROY_LAB must also offer DESTROY_ROUTE, so that a lone laboratory is safe");
  }
}

// One effect whose parameter CanRefuse accepts is enough, whatever its value.
bool CanBeRefused(const game::EventResponse& response) {
  return std::ranges::any_of(response.effects, game::CanRefuse, &game::ResponseEffect::parameter);
}

// Holds only for events that no severity, laboratory, route or refusable response can keep out of
// a draw. The size test stands before the indexing, because an event with fewer than two responses
// has no responses[1].
bool PassesEveryFilter(const ChairmanEvent& event) {
  return event.minSeverity <= 0 && !event.RequiresLab() && !event.RequiresRoute() &&
         event.responses.size() >= 2 && !CanBeRefused(event.responses[0]) &&
         !CanBeRefused(event.responses[1]);
}

void CheckAnEventCanAlwaysBeDrawn(Nature nature) {
  // One is not enough: the last event drawn sits out the next draw.
  constexpr int needed = 2;
  const auto fits = [&](const ChairmanEvent* event) {
    return event->nature == nature && PassesEveryFilter(*event);
  };
  if (std::ranges::count_if(EventLibrary::Events(), fits) < needed) {
    core::LogError(
        "{}: {} needs {} events at minSeverity 0 that need no laboratory and whose first two responses touch "
        "no tokens, loyalty or demand",
        EventLibrary::eventDataPath, game::EnumName(nature), needed);
  }
}

}  // namespace

// The pointers refer to the library's own records, so they must not be used after it is reloaded
// or emptied. Events() already holds pointers, while the other two lists hold records. These are
// bound by reference to the base and not copied, which keeps the derived type that CheckEvents
// later casts to.
std::vector<const ChairmanEvent*> AllEvents() {
  std::vector<const ChairmanEvent*> events(EventLibrary::Events().begin(), EventLibrary::Events().end());
  for (const ChairmanEvent& event : EventLibrary::FollowUps()) {
    events.push_back(&event);
  }
  for (const ChairmanEvent& event : EventLibrary::DatedEvents()) {
    events.push_back(&event);
  }
  return events;
}

void CheckEvents(const core::Path& assets) {
  const engine::Resources resources(assets);
  const auto passiveEffects = game::PassiveEffectLibrary::Load(resources);
  const std::vector<const ChairmanEvent*> events = AllEvents();
  for (const ChairmanEvent* event : events) {
    CheckPictureSet(*event, assets, "Event Foregrounds", event->img_path);
    CheckPictureSet(*event, assets, "Event Backgrounds", event->background_path);
    CheckPassiveEffects(*event, passiveEffects);
    CheckWritersRules(*event);
    // The cast gives null for events of other types, which have no links to follow.
    if (const auto* chainEvent = dynamic_cast<const game::ChairmanChainEvent*>(event)) {
      CheckFollowUps(*chainEvent);
    }
  }
  CheckForegroundsAreNotOverused(events);
  CheckRegions(resources);
  // Counts up to the number of names, so it relies on the natures being numbered from 0 without
  // gaps.
  for (std::size_t nature = 0; nature < game::NamesOf(Nature{}).size(); ++nature) {
    CheckAnEventCanAlwaysBeDrawn(static_cast<Nature>(nature));
  }
}

}  // namespace tools
