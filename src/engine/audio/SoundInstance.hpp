#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/Bus.hpp"
#include "engine/audio/Fader.hpp"
#include "engine/audio/SoundBank.hpp"
#include "engine/audio/SoundStream.hpp"

namespace engine {

// One playing of a sound event. The game steers it while the audio thread mixes it; all that the two
// share is atomic.
class SoundInstance {
 public:
  // Takes one stream for each layer of the event, all of one length.
  SoundInstance(const SoundEvent& event, const Bus& bus, std::vector<std::unique_ptr<SoundStream>> streams);

  void SetParameter(std::string_view name, float value);
  void SetVolume(float linear) { volume = linear; }
  float Volume() const { return volume; }

  // The share of the sound that reaches the listener.
  void SetAudibility(float share) { audibility = share; }
  void SetPaused(bool pause) { paused = pause; }

  // Lets the sound die away over the event's release time.
  void Stop() { stopped = true; }
  bool IsPlaying() const { return !stopped && !finished; }
  bool IsFinished() const { return finished; }

  // Adds the next frames to `mix`. For the audio thread only.
  void MixInto(std::span<StereoFrame> mix);

 private:
  struct Layer {
    std::unique_ptr<SoundStream> stream;
    std::size_t streamPosition = 0;
    std::atomic<float> wantedGain = 0;
    Fader fader;
  };

  void AimLayers();
  void AimFaders();
  void MixLayer(Layer& layer, std::span<StereoFrame> mix);
  void Advance(std::size_t frames);

  const SoundEvent& event;
  const Bus& bus;
  SoundParameters parameters;
  std::vector<Layer> layers;

  std::atomic<float> volume = 1;
  std::atomic<float> audibility = 1;
  std::atomic<bool> paused = false;
  std::atomic<bool> stopped = false;
  std::atomic<bool> finished = false;

  Fader level;
  std::size_t length;
  std::size_t position = 0;
  bool begun = false;
};

}  // namespace engine
