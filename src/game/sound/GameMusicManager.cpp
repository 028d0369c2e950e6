/*
 * Passes game events on to the music as named parameters of one sound. AddMusic builds the object
 * that holds the sound, its emitter and the manager, and connects winning and losing. The manager
 * connects the remaining events itself in OnCreate.
 */
#include "game/sound/GameMusicManager.hpp"

namespace game {
namespace {

// Victory and defeat write to this one parameter, 1 or 2, so the later call replaces the earlier.
constexpr std::string_view endingParameter = "victory - lose";
constexpr float wonEnding = 1;
constexpr float lostEnding = 2;

}  // namespace

void GameMusicManager::ChangeEventMusicParameter(float value) {
  musicSFX.SetCustomParameter("Event Music", value);
}

void GameMusicManager::ChangeCaptureParameter(float value) {
  musicSFX.SetCustomParameter("Capture", value);
}

void GameMusicManager::ChangeVictoryParameter() {
  musicSFX.SetCustomParameter(endingParameter, wonEnding);
}

void GameMusicManager::ChangeDefeatParameter() {
  musicSFX.SetCustomParameter(endingParameter, lostEnding);
}

// Listens before any first frame, in which the menu asks for its music and a continued game for its capture.
void GameMusicManager::OnCreate() {
  Listen(changeEventMusicParameter, &GameMusicManager::ChangeEventMusicParameter);
  Listen(changeCaptureParameter, &GameMusicManager::ChangeCaptureParameter);
  Listen(playMainMenuMusic, &GameMusicManager::PlayMusic);
}

Object& AddMusic(Object& scene) {
  return scene.Instantiate([](Object& parent) -> Object& {
    Object& music = parent.AddChild("Music");
    const engine::Services& services = music.Tree().services;

    auto& track = music.Add<SFXSingle>();
    // These fields must be filled in before the track's OnCreate, which hands the event to the
    // emitter and starts an ALWAYS sound. With an emitter already set, it does not add another.
    track.soundEvent = services.Get<engine::Audio>().Bank().IdOf("music");
    track.playFormat = SFXSingle::PlayFormatSingle::ALWAYS;
    track.emitter = &music.Add<engine::SoundEmitter>();
    music.Add<engine::AudioSource>(*track.emitter);

    auto& manager = music.Add<GameMusicManager>(track);
    manager.Listen(services.Get<Shared>().winEvent, &GameMusicManager::ChangeVictoryParameter);
    manager.Listen(services.Get<Shared>().loseEvent, &GameMusicManager::ChangeDefeatParameter);
    return music;
  });
}

}  // namespace game
