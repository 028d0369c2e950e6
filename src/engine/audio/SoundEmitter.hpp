#pragma once

#include <memory>
#include <optional>

#include "engine/audio/Audio.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

// Plays one sound event from its object's place. Volume, pause and parameters belong to the latest playing:
// before the first they do nothing, and each new one starts afresh.
class SoundEmitter final : public Component {
 public:
  using Component::Component;

  void SetEvent(const SoundEventId& id) { event = audio.Bank().Find(id); }
  void OverrideAttenuation(AttenuationRange range) { attenuation = range; }

  // A one-shot that is still sounding rings on under the new one; a loop makes way for it.
  void Play();
  void Stop();
  bool IsPlaying() const { return instance && instance->IsPlaying(); }

  float Volume() const { return instance ? instance->Volume() : 1; }
  void SetVolume(float linear);
  void SetParameter(std::string_view name, float value);
  void SetPaused(bool paused);

  // A silenced emitter keeps time, so that it comes back where it would have been.
  void SetSilenced(bool value);

 private:
  void Update() override;
  float Audibility() const;

  Audio& audio = Service<Audio>();
  const SoundEvent* event = nullptr;
  std::optional<AttenuationRange> attenuation;
  std::shared_ptr<SoundInstance> instance;
  bool silenced = false;
};

// A plain switch on an emitter: what it plays is heard only while this component is enabled.
class AudioSource final : public Component {
 public:
  AudioSource(Object& owner, SoundEmitter& emitter) : Component(owner), emitter(&emitter) {}

 private:
  void OnEnable() override { PassOnSwitch(); }
  void OnDisable() override { PassOnSwitch(); }
  void PassOnSwitch();

  Ref<SoundEmitter> emitter;
};

}  // namespace engine
