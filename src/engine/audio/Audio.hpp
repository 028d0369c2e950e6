#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Math.hpp"
#include "core/Random.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Bus.hpp"
#include "engine/audio/ClipStream.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundBank.hpp"

namespace engine {

// Plays the events of "Sounds/Bank" through their buses. Without a device it opens no sound file and mixes
// nothing.
class Audio {
 public:
  // A device that will not start gives one warning; no device at all, as in a run without a window, none.
  Audio(const Resources& resources, core::Random& random, AudioDevice* output = nullptr);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // Where positional sounds are heard from.
  core::Vec2 listener;

  const SoundBank& Bank() const { return bank; }

  // Throws an Error when the bank has no such bus.
  Bus& GetBus(const std::string& path);

  // Null when the event cannot be heard: there is no device, or one of its files is unusable.
  std::shared_ptr<SoundInstance> Play(const SoundEvent& event, float audibility = 1);

 private:
  std::unique_ptr<SoundStream> OpenFile(const std::string& name) const;
  std::unique_ptr<SoundStream> OpenClip(const std::string& name, float speed);
  std::vector<std::unique_ptr<SoundStream>> OpenLayers(const SoundEvent& event);

  const Resources& resources;
  core::Random& random;
  AudioDevice* device;
  SoundBank bank;
  std::map<std::string, Bus> buses;
  std::map<std::string, std::shared_ptr<const Clip>> clips;
  Mixer mixer;
};

}  // namespace engine
