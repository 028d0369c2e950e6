/*
 * Mixes the layers of one sound event in short blocks. MixInto takes up the wanted gains and
 * volumes as fader goals once a call, then has each layer add its frames before Advance moves the
 * shared position on. Each layer also remembers where its own stream stands, so that one left out
 * for a while can find its way back.
 */
#include "engine/audio/SoundInstance.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t blockFrames = 256;
constexpr float volumeSlideSeconds = 0.02F;

}  // namespace

SoundInstance::SoundInstance(const SoundEvent& event, const Bus& bus,
                             std::vector<std::unique_ptr<SoundStream>> streams)
    : event(event), bus(bus), layers(streams.size()), length(streams.front()->Length()) {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    layers[i].stream = std::move(streams[i]);
  }
  // A sound without frames is over at once, as Advance would otherwise take a remainder by zero.
  finished = length == 0;
  AimLayers();
}

void SoundInstance::SetParameter(std::string_view name, float value) {
  parameters.insert_or_assign(std::string(name), value);
  // Mixing never reads the parameters themselves, only the atomic gains worked out from them here.
  AimLayers();
}

void SoundInstance::MixInto(std::span<StereoFrame> mix) {
  if (paused) {
    // No release can fade while nothing is mixed, so a sound stopped during a pause ends right
    // away.
    finished = finished || stopped;
    return;
  }
  AimFaders();
  while (!mix.empty() && !finished) {
    // No block may run past the sound's end. With a length of 1000, a position of 900 and 512
    // frames to fill, a loop mixes 100, then 256 and 156 from its start.
    const auto block = mix.first(std::min({mix.size(), blockFrames, length - position}));
    for (Layer& layer : layers) {
      MixLayer(layer, block);
    }
    Advance(block.size());
    mix = mix.subspan(block.size());
  }
}

void SoundInstance::AimLayers() {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    layers[i].wantedGain = event.layers[i].Gain(parameters);
  }
}

void SoundInstance::AimFaders() {
  // A sound opens at its full level: sliding in would blunt its attack.
  const bool slide = std::exchange(begun, true);
  if (stopped) {
    level.SlideTo(0, event.releaseSeconds);
  } else {
    level.SlideTo(event.volume * volume * audibility * bus.Volume(), slide ? volumeSlideSeconds : 0);
  }
  for (Layer& layer : layers) {
    layer.fader.SlideTo(layer.wantedGain, slide ? event.crossFadeSeconds : 0);
  }
}

void SoundInstance::MixLayer(Layer& layer, std::span<StereoFrame> mix) {
  // A layer that nobody hears is not decoded; it catches up with the others when it returns.
  if (level.IsShut() || layer.fader.IsShut()) {
    return;
  }
  // This also rewinds a loop: its stream stands at `length` when `position` has wrapped to 0.
  if (layer.streamPosition != position) {
    layer.stream->Seek(position);
  }
  std::array<StereoFrame, blockFrames> frames;
  layer.stream->Read(std::span(frames).first(mix.size()));
  layer.streamPosition = position + mix.size();

  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float gain = level.At(i) * layer.fader.At(i);
    mix[i].left += frames[i].left * gain;
    mix[i].right += frames[i].right * gain;
  }
}

// Runs even when every layer was skipped, so an unheard sound keeps time.
void SoundInstance::Advance(std::size_t frames) {
  level.Advance(frames);
  for (Layer& layer : layers) {
    layer.fader.Advance(frames);
  }
  position = (position + frames) % length;
  finished = (position == 0 && !event.loops) || (stopped && level.IsShut());
}

}  // namespace engine
