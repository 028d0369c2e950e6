#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Resources.hpp"

namespace engine {

// The GUID of a sound event. The default names no event.
using SoundEventId = std::array<std::uint8_t, 16>;

// A parameter that was never set is 0.
using SoundParameters = std::map<std::string, float>;

// A layer's gain when a parameter is 0, 1, 2 and so on, with straight lines between.
struct GainCurve {
  std::string parameter;
  std::vector<float> gains;

  float At(float value) const;

  static void Fields(auto& self, auto field) {
    field("parameter", self.parameter);
    field("gains", self.gains);
  }
};

// One recording of a sound event, heard at the product of its curves.
struct SoundLayer {
  std::string file;
  std::vector<GainCurve> curves;

  float Gain(const SoundParameters& parameters) const;

  static void Fields(auto& self, auto field) {
    field("file", self.file);
    field("curves", self.curves);
  }
};

// A sound is at full level up to `min` from the listener and silent beyond `max`.
struct AttenuationRange {
  float min = 0;
  float max = 0;

  float GainAt(float distance) const;

  static void Fields(auto& self, auto field) {
    field("min", self.min);
    field("max", self.max);
  }
};

// Something the game can play: layers of one length that run in step.
struct SoundEvent {
  SoundEventId id{};
  std::string name;
  std::string bus;
  std::vector<SoundLayer> layers;
  float volume = 1;
  bool loops = false;        // Loops are streamed from their files; all else is decoded once and kept.
  float pitchVariation = 0;  // Each playing of a one-shot is up to this share higher or lower.
  float crossFadeSeconds = 0;
  float releaseSeconds = 0.01F;
  bool positional = false;
  AttenuationRange attenuation;

  static void Fields(auto& self, auto field) {
    field("name", self.name);
    field("bus", self.bus);
    field("layers", self.layers);
    field("volume", self.volume);
    field("loops", self.loops);
    field("pitchVariation", self.pitchVariation);
    field("crossFadeSeconds", self.crossFadeSeconds);
    field("releaseSeconds", self.releaseSeconds);
    field("positional", self.positional);
    field("attenuation", self.attenuation);
  }
};

// Every bus and sound event of the game.
class SoundBank {
 public:
  // Throws an Error that names the place of any fault.
  explicit SoundBank(const TextAsset& file);

  const std::vector<std::string>& Buses() const { return buses; }
  const std::vector<SoundEvent>& Events() const { return events; }
  const SoundEvent* Find(const SoundEventId& id) const;

  // Throws an Error when no event has that name.
  const SoundEventId& IdOf(std::string_view name) const;

 private:
  std::vector<std::string> buses;
  std::vector<SoundEvent> events;
};

}  // namespace engine
