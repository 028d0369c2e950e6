/*
 * Loads the bank and computes the gains that shape a sound. The constructor reads the buses first,
 * because events are checked against them, and stops at the first fault. A layer multiplies its
 * curves, each taken at the value of its parameter, while distance has a separate gain. Lookups
 * scan the events in file order.
 */
#include "engine/audio/SoundBank.hpp"

#include <algorithm>
#include <charconv>

#include "core/Error.hpp"
#include "core/Math.hpp"
#include "core/Record.hpp"

namespace engine {
namespace {

SoundEventId ReadSoundEventId(const core::JsonValue& json) {
  constexpr int hexadecimal = 16;
  std::string digits = json.AsString();
  std::erase(digits, '-');
  SoundEventId id{};
  bool valid = digits.size() == 2 * id.size();
  for (std::size_t i = 0; valid && i < id.size(); ++i) {
    const char* pair = &digits[2 * i];
    // Both characters must be used up: "0G" stops after one and is refused.
    valid = std::from_chars(pair, pair + 2, id[i], hexadecimal).ptr == pair + 2;
  }
  if (!valid) {
    json.Fail("expected a GUID");
  }
  return id;
}

}  // namespace

float GainCurve::At(float value) const {
  if (gains.empty()) {
    return 1;
  }
  // With gains 0, 1 and 0.5, a value of 1.5 lies halfway between entries 1 and 2 and gives 0.75; a
  // value of 9 is held at 2 and gives 0.5.
  const float along = std::clamp(value, 0.0F, static_cast<float>(gains.size() - 1));
  const auto before = static_cast<std::size_t>(core::FloorToInt(along));
  const std::size_t after = std::min(before + 1, gains.size() - 1);
  return core::Lerp(gains[before], gains[after], along - static_cast<float>(before));
}

float SoundLayer::Gain(const SoundParameters& parameters) const {
  float gain = 1;
  for (const GainCurve& curve : curves) {
    const auto value = parameters.find(curve.parameter);
    gain *= curve.At(value != parameters.end() ? value->second : 0);
  }
  return gain;
}

float AttenuationRange::GainAt(float distance) const {
  if (distance <= min) {
    return 1;
  }
  // With min 2 and max 10, distance 4 gives 6 / 8 = 0.75. Equal limits never reach the division.
  return distance < max ? (max - distance) / (max - min) : 0;
}

SoundBank::SoundBank(const TextAsset& file) {
  const auto json = core::JsonValue::Parse(file.text, file.source);
  core::ReadJson(json["buses"], buses);
  for (const core::JsonValue& entry : json["events"].Items()) {
    SoundEvent& event = events.emplace_back(SoundEvent{.id = ReadSoundEventId(entry["id"])});
    // Fields does not list the id, so the one set above stays.
    core::ReadJson(entry, event);
    // Find returns the first match, which is an earlier event when the GUID repeats.
    if (Find(event.id) != &event) {
      entry["id"].Fail("another event has this GUID");
    }
    if (std::ranges::find(buses, event.bus) == buses.end()) {
      entry["bus"].Fail("there is no such bus");
    }
    if (event.layers.empty()) {
      entry.Fail("expected at least one layer");
    }
  }
}

const SoundEvent* SoundBank::Find(const SoundEventId& id) const {
  const auto event = std::ranges::find(events, id, &SoundEvent::id);
  return event != events.end() ? &*event : nullptr;
}

const SoundEventId& SoundBank::IdOf(std::string_view name) const {
  const auto event = std::ranges::find(events, name, &SoundEvent::name);
  if (event == events.end()) {
    throw core::Error("There is no sound named \"{}\"", name);
  }
  return event->id;
}

}  // namespace engine
