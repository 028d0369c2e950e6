#include "game/sound/MusicParametersManager.hpp"

#include "game/state/StartOrder.hpp"

namespace game {
namespace {

constexpr const char* sfxVolumeKey = "SFX_VOLUME";
constexpr const char* musicVolumeKey = "MUSIC_VOLUME";

}  // namespace

void VolumeSliders::ShowStored(const engine::Settings& settings) const {
  sfxVolumeSlider.SetValue(settings.GetFloat(sfxVolumeKey, 1));
  musicVolumeSlider.SetValue(settings.GetFloat(musicVolumeKey, 1));
}

void MusicParametersManager::ChangeSFXVolume(float volume) {
  audio.GetBus("bus:/SFX").SetVolume(volume);
  settings.SetFloat(sfxVolumeKey, volume);
}

void MusicParametersManager::ChangeMusicVolume(float volume) {
  audio.GetBus("bus:/Music").SetVolume(volume);
  settings.SetFloat(musicVolumeKey, volume);
}

// Comes before the music starts, so that a player who has turned it off does not hear its first note.
void MusicParametersManager::OnCreate() {
  sliders.ShowStored(settings);
  ChangeSFXVolume(sliders.sfxVolumeSlider.Value());
  ChangeMusicVolume(sliders.musicVolumeSlider.Value());
}

int MusicParametersManager::ExecutionOrder() const {
  return start_order::preferences;
}

}  // namespace game
