#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/services/Settings.hpp"
#include "engine/ui/Slider.hpp"

namespace game {

// The two sliders of the settings.
struct VolumeSliders {
  engine::Slider& sfxVolumeSlider;
  engine::Slider& musicVolumeSlider;

  void ShowStored(const engine::Settings& settings) const;
};

// Applies the stored volumes to the two buses when its scene starts, and stores every change.
class MusicParametersManager final : public engine::Component {
 public:
  MusicParametersManager(engine::Object& owner, VolumeSliders sliders) : Component(owner), sliders(sliders) {}

  void ChangeSFXVolume(float volume);
  void ChangeMusicVolume(float volume);

 private:
  void OnCreate() override;
  int ExecutionOrder() const override;

  engine::Audio& audio = Service<engine::Audio>();
  engine::Settings& settings = Service<engine::Settings>();
  VolumeSliders sliders;
};

}  // namespace game
