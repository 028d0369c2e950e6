#pragma once

#include "game/sound/SFXSingle.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Turns what happens in the game into the three parameters that steer the mix of the music.
class GameMusicManager final : public GameComponent {
 public:
  GameMusicManager(Object& owner, SFXSingle& musicSFX) : GameComponent(owner), musicSFX(musicSFX) {}

  void PlayMusic() { musicSFX.Play(); }
  void ChangeEventMusicParameter(float value);
  void ChangeCaptureParameter(float value);
  void ChangeVictoryParameter();
  void ChangeDefeatParameter();

 private:
  void OnCreate() override;

  SFXSingle& musicSFX;
  engine::FloatEvent& changeEventMusicParameter = shared.changeEventMusicParameter;
  engine::FloatEvent& changeCaptureParameter = shared.changeCaptureParameter;
  engine::VoidEvent& playMainMenuMusic = shared.playMainMenuMusic;
};

// Gives a scene its music, which starts from the base layer, follows the game to its end and stops with the
// scene. The object, named "Music", also holds the AudioSource that mutes it.
Object& AddMusic(Object& scene);

}  // namespace game
