/*
 * Raises the game's shared events and measures how loud the resulting music is. The fixture gives
 * five tracks different levels, then loads a scene with the music in it and lets it settle.
 * HeardAfterOneBar reduces the device's output to a sum of those levels, which shows the tracks
 * that are sounding.
 */
#include <gmock/gmock.h>

#include "game/sound/GameMusicManager.hpp"
#include "game/sound/SoundScene.hpp"

namespace game {
namespace {

constexpr float base = 0.002F;
constexpr float event = 0.008F;
constexpr float capture = 0.016F;
constexpr float victory = 0.032F;
constexpr float defeat = 0.064F;

struct GameMusicManagerTest : SoundScene {
  GameMusicManagerTest() {
    device.levels = {
        {"base", base}, {"event", event}, {"capture", capture}, {"victory", victory}, {"defeat", defeat}};
    tree.SetScene(0, AddMusic);
    StartScene();
  }

  void StartScene() {
    tree.LoadScene(0);
    tree.Settle();
  }

  float HeardAfterOneBar() {
    constexpr float barSeconds = 2.5F;
    // Dividing by the bank's volume for the music leaves a figure that compares directly with the
    // levels above.
    return device.After(barSeconds).left / audio.Bank().Find(audio.Bank().IdOf("music"))->volume;
  }
};

TEST_F(GameMusicManagerTest, TheMixFollowsTheGame) {
  shared.playMainMenuMusic.Raise();
  EXPECT_NEAR(HeardAfterOneBar(), base, tolerance);
  shared.changeEventMusicParameter.Raise(1);
  EXPECT_NEAR(HeardAfterOneBar(), base / 2 + event, tolerance);
  shared.changeCaptureParameter.Raise(1);
  EXPECT_NEAR(HeardAfterOneBar(), base / 2 + event + capture, tolerance);
  shared.changeEventMusicParameter.Raise(0);
  EXPECT_NEAR(HeardAfterOneBar(), base + capture, tolerance);
  // Winning ends the capture layer although its parameter is still 1: 0.002 + 0.032 = 0.034
  // remains.
  shared.winEvent.Raise();
  EXPECT_NEAR(HeardAfterOneBar(), base + victory, tolerance);
}

TEST_F(GameMusicManagerTest, DefeatPlaysAloneUntilTheNextSceneStartsFromTheBase) {
  shared.changeCaptureParameter.Raise(1);
  shared.loseEvent.Raise();
  EXPECT_NEAR(HeardAfterOneBar(), defeat, tolerance);
  StartScene();
  EXPECT_NEAR(HeardAfterOneBar(), base, tolerance);
}

TEST_F(GameMusicManagerTest, ItsSourceSwitchesTheMusicOffAndOn) {
  engine::AudioSource& source = *tree.Root().Find("Music")->Get<engine::AudioSource>();
  source.SetEnabled(false);
  EXPECT_EQ(HeardAfterOneBar(), 0);
  source.SetEnabled(true);
  EXPECT_NEAR(HeardAfterOneBar(), base, tolerance);
}

}  // namespace
}  // namespace game
