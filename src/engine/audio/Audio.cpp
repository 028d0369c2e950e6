/*
 * Turns sound events into running instances. Play opens one stream per layer, joins them with
 * their bus in a SoundInstance and gives that to the mixer, which the device calls on its own
 * thread. Loops read from their files, other sounds from decoded clips cached by name. With a null
 * device, Play returns before opening anything.
 */
#include "engine/audio/Audio.hpp"

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "engine/audio/ReadAheadStream.hpp"

namespace engine {

Audio::Audio(const Resources& resources, core::Random& random, AudioDevice* output)
    : resources(resources), random(random), device(output), bank(resources.LoadText("Sounds/Bank")) {
  for (const std::string& path : bank.Buses()) {
    // Built in place, because a Bus holds an atomic and can be neither copied nor moved.
    buses.try_emplace(path);
  }
  try {
    if (device != nullptr) {
      device->Start([this](std::span<StereoFrame> frames) { mixer.Mix(frames); });
    }
  } catch (const core::Error& failure) {
    core::LogWarning("[Audio] Playing without sound. {}", failure.what());
    device = nullptr;
  }
}

Audio::~Audio() {
  if (device != nullptr) {
    // The callback uses the mixer, so it must have ended before the members are destroyed.
    device->Stop();
  }
}

Bus& Audio::GetBus(const std::string& path) {
  const auto bus = buses.find(path);
  if (bus == buses.end()) {
    throw core::Error("There is no bus \"{}\"", path);
  }
  return bus->second;
}

std::shared_ptr<SoundInstance> Audio::Play(const SoundEvent& event, float audibility) {
  if (device == nullptr) {
    return nullptr;
  }
  try {
    auto instance = std::make_shared<SoundInstance>(event, GetBus(event.bus), OpenLayers(event));
    instance->SetAudibility(audibility);
    // Comes last, because the audio thread may read the instance from here on.
    mixer.Add(instance);
    return instance;
  } catch (const core::Error& failure) {
    core::LogWarning("[Audio] Could not play \"{}\". {}", event.name, failure.what());
    return nullptr;
  }
}

std::unique_ptr<SoundStream> Audio::OpenFile(const std::string& name) const {
  return device->Open(resources.File("Sounds/" + name, ".ogg"));
}

std::unique_ptr<SoundStream> Audio::OpenClip(const std::string& name, float speed) {
  // A failed load leaves this entry null, and the next call tries again.
  std::shared_ptr<const Clip>& clip = clips[name];
  if (!clip) {
    const auto file = OpenFile(name);
    Clip frames(file->Length());
    file->Read(frames);
    clip = std::make_shared<const Clip>(std::move(frames));
  }
  return std::make_unique<ClipStream>(clip, speed);
}

std::vector<std::unique_ptr<SoundStream>> Audio::OpenLayers(const SoundEvent& event) {
  // One draw for all layers keeps equal lengths equal; a variation of 0.1 gives 0.9 to 1.1. Loops
  // do not use it.
  const float speed = 1 + random.Float(-event.pitchVariation, event.pitchVariation);
  std::vector<std::unique_ptr<SoundStream>> streams;
  for (const SoundLayer& layer : event.layers) {
    streams.push_back(event.loops ? std::make_unique<ReadAheadStream>(OpenFile(layer.file))
                                  : OpenClip(layer.file, speed));
    if (streams.back()->Length() != streams.front()->Length()) {
      throw core::Error("{} is not as long as the first layer", layer.file);
    }
  }
  return streams;
}

}  // namespace engine
