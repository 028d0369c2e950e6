/*
 * Steers the instance it started last; earlier ones are out of its reach. How much of it is heard
 * is worked out anew in each Update from the silenced flag, the event and the distance to the
 * listener.
 */
#include "engine/audio/SoundEmitter.hpp"

#include "engine/scene/Object.hpp"

namespace engine {

void SoundEmitter::Play() {
  if (event == nullptr) {
    return;
  }
  if (event->loops) {
    // Playing again below lets go of the old instance, so a loop has to be told to stop while it
    // can still be reached.
    Stop();
  }
  instance = audio.Play(*event, Audibility());
}

void SoundEmitter::Stop() {
  if (instance) {
    instance->Stop();
  }
}

void SoundEmitter::SetVolume(float linear) {
  if (instance) {
    instance->SetVolume(linear);
  }
}

void SoundEmitter::SetParameter(std::string_view name, float value) {
  if (instance) {
    instance->SetParameter(name, value);
  }
}

void SoundEmitter::SetPaused(bool paused) {
  if (instance) {
    instance->SetPaused(paused);
  }
}

void SoundEmitter::SetSilenced(bool value) {
  silenced = value;
  Update();
}

void SoundEmitter::Update() {
  if (IsPlaying()) {
    instance->SetAudibility(Audibility());
  }
}

float SoundEmitter::Audibility() const {
  if (silenced) {
    return 0;
  }
  if (event == nullptr || !event->positional) {
    return 1;
  }
  const float distance = glm::distance(Owner().WorldPosition(), audio.listener);
  // A range set on the emitter goes before the event's own.
  return attenuation.value_or(event->attenuation).GainAt(distance);
}

void AudioSource::PassOnSwitch() {
  if (emitter) {
    emitter->SetSilenced(!IsEnabled());
  }
}

}  // namespace engine
