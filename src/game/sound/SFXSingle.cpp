/*
 * Plays one sound event through an emitter, either one supplied from outside or one added in
 * OnCreate. The play format decides whether a new call restarts the sound, is ignored while it
 * plays, or simply plays again. Until there is an emitter, calls to play, stop or steer the sound
 * do nothing.
 */
#include "game/sound/SFXSingle.hpp"

#include "engine/scene/SceneTree.hpp"

namespace game {

void SFXSingle::Play() {
  if (muted || !emitter) {
    return;
  }
  // REPLAY cuts off what is playing and starts afresh, SINGLE lets it finish and drops the call,
  // and the other formats go straight to the emitter.
  if (playFormat == PlayFormatSingle::REPLAY) {
    emitter->Stop();
  }
  if (playFormat != PlayFormatSingle::SINGLE || !emitter->IsPlaying()) {
    emitter->Play();
  }
  if (overrideVolume && emitter->Volume() != volume) {
    VolumeChanged();
  }
}

void SFXSingle::Stop() {
  if (emitter) {
    emitter->Stop();
  }
}

void SFXSingle::SetPause(bool pause) {
  if (emitter) {
    emitter->SetPaused(pause);
  }
}

void SFXSingle::SetCustomParameter(std::string_view param, float value) {
  if (emitter) {
    emitter->SetParameter(param, value);
  }
}

// The value is kept even without an emitter, but OnCreate and Play pass it on only if
// overrideVolume is set.
void SFXSingle::SetVolume(float value) {
  volume = value;
  VolumeChanged();
}

void SFXSingle::VolumeChanged() {
  if (emitter) {
    emitter->SetVolume(volume);
  }
}

std::optional<engine::AttenuationRange> SFXSingle::AttenuationGizmos() const {
  return overrideAttenuation && drawAttenuationGizmos ? std::optional(Attenuation()) : std::nullopt;
}

engine::AttenuationRange SFXSingle::Attenuation() const {
  return {static_cast<float>(minAttenuation), static_cast<float>(maxAttenuation)};
}

// Attenuation and event are set before an ALWAYS sound starts. The volume follows separately, so
// it is applied even when Play returns early because the sound is muted.
void SFXSingle::OnCreate() {
  if (!emitter) {
    emitter = &Owner().Add<engine::SoundEmitter>();
  }
  if (overrideAttenuation) {
    emitter->OverrideAttenuation(Attenuation());
  }
  emitter->SetEvent(soundEvent);
  if (playFormat == PlayFormatSingle::ALWAYS) {
    Play();
  }
  if (overrideVolume) {
    VolumeChanged();
  }
}

void SFXSingle::OnEnable() {
  // Enabling follows hard on creation, and starting a second time would double the sound.
  if (playFormat == PlayFormatSingle::ALWAYS && !IsPlaying()) {
    Play();
  }
}

void SFXSingle::OnDisable() {
  if (stopOnDisable) {
    Stop();
  }
}

void SFXSingle::OnDestroy() {
  if (stopOnDestroy) {
    Stop();
  }
}

SFXSingle& AddSound(engine::Object& object, std::string_view name) {
  const engine::SoundEventId& id = object.Tree().services.Get<engine::Audio>().Bank().IdOf(name);
  SFXSingle* sound = nullptr;
  object.Tree().Build([&] {
    sound = &object.Add<SFXSingle>();
    sound->soundEvent = id;
    // Each call plays without stopping the last. With both stop flags off, a tap that hides or
    // destroys the object does not make this component cut its own sound short.
    sound->playFormat = SFXSingle::PlayFormatSingle::MULTIPLE;
    sound->stopOnDisable = false;
    sound->stopOnDestroy = false;
  });
  return *sound;
}

}  // namespace game
