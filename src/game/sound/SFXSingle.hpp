#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/SoundEmitter.hpp"

namespace game {

// Plays one sound of the game, effect or music, and decides what a second request does while it still sounds.
class SFXSingle final : public engine::Component {
 public:
  enum class PlayFormatSingle {
    SINGLE,    // Waits for the sound to end.
    MULTIPLE,  // Plays over it.
    REPLAY,    // Cuts it off.
    ALWAYS,    // Also starts by itself whenever it is enabled.
  };

  using Component::Component;

  PlayFormatSingle playFormat = PlayFormatSingle::SINGLE;
  engine::SoundEventId soundEvent{};
  bool stopOnDisable = true;
  bool stopOnDestroy = true;
  bool overrideAttenuation = true;
  int minAttenuation = 1;
  int maxAttenuation = 300;
  bool drawAttenuationGizmos = false;
  bool overrideVolume = false;
  float volume = 1;
  engine::Ref<engine::SoundEmitter> emitter;

  void Play();
  void Stop();
  bool IsPlaying() const { return emitter && emitter->IsPlaying(); }
  void SetPause(bool pause);

  void SetCustomParameter(std::string_view param, float value);
  void EnableParameterByName(std::string_view param) { SetCustomParameter(param, 1); }
  void DisableParameterByName(std::string_view param) { SetCustomParameter(param, 0); }

  void SetVolume(float value);
  float GetVolume() const { return volume; }
  void VolumeChanged();

  // Turns later requests away; what is playing goes on.
  void Mute(bool mute) { muted = mute; }

  // An aid to placing sounds: the radii of the rings to draw round the object, if any are asked for.
  std::optional<engine::AttenuationRange> AttenuationGizmos() const;

 private:
  engine::AttenuationRange Attenuation() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool muted = false;
};

// Gives `object` the effect of that name in "Sounds/Bank", such as "stamp". It may overlap itself, and rings
// out even if the object is hidden or destroyed. Throws an Error for a name that the bank lacks.
SFXSingle& AddSound(engine::Object& object, std::string_view name);

}  // namespace game
