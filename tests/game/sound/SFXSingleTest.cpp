/*
 * Plays one short sound in its different formats and judges the result by what reaches the fake
 * device. AddStamp puts the sound into the scene, the tests request, mute, hide or destroy it, and
 * recording moves the time forward. The left channel tells how many copies sound, as a multiple of
 * the level, and the right channel adds up how long they have been playing.
 */
#include "game/sound/SFXSingle.hpp"
#include "game/sound/SoundScene.hpp"

namespace game {
namespace {

using Format = SFXSingle::PlayFormatSingle;

struct SFXSingleTest : SoundScene {
  static constexpr float level = 0.25F;

  SFXSingle& AddStamp(Format format) {
    device.levels["stamp"] = level;
    SFXSingle* sound = nullptr;
    // The event and format are set inside the Build callback because an ALWAYS sound has to be
    // heard with no Play call after this method returns.
    tree.Build([&] {
      sound = &tree.Root().AddChild("Desk").Add<SFXSingle>();
      sound->soundEvent = audio.Bank().IdOf("stamp");
      sound->playFormat = format;
    });
    return *sound;
  }
};

TEST_F(SFXSingleTest, TheFormatDecidesWhatASecondRequestDoes) {
  struct Case {
    Format format;
    float sounding;
    float secondsPlayed;
  };
  // The second request comes at 0.1 s and the device is heard at 0.15 s. SINGLE ignores it, so one
  // copy is 0.15 s old; MULTIPLE adds a copy, 0.15 + 0.05 = 0.2; REPLAY starts again and is 0.05 s
  // old.
  for (const Case& expected :
       {Case{Format::SINGLE, 1, 0.15F}, Case{Format::MULTIPLE, 2, 0.2F}, Case{Format::REPLAY, 1, 0.05F}}) {
    SFXSingle& sound = AddStamp(expected.format);
    sound.Play();
    device.Record(0.1F);
    sound.Play();
    const engine::StereoFrame heard = device.After(0.05F);
    EXPECT_FLOAT_EQ(heard.left / level, expected.sounding);
    EXPECT_NEAR(heard.right / level, expected.secondsPlayed, 0.01F);

    device.Record(0.3F);
    EXPECT_FALSE(sound.IsPlaying());
    sound.Play();
    EXPECT_EQ(device.Record(0.3F).front().left, level);
  }
}

TEST_F(SFXSingleTest, AnAlwaysSoundPlaysOnceForEachTimeItIsShown) {
  SFXSingle& sound = AddStamp(Format::ALWAYS);
  EXPECT_EQ(device.After(0.05F).left, level);
  sound.Owner().SetActive(false);
  EXPECT_EQ(device.After(0.05F).left, 0);
  sound.Owner().SetActive(true);
  EXPECT_EQ(device.After(0.05F).left, level);
}

TEST_F(SFXSingleTest, MutingRefusesOnlyLaterRequests) {
  SFXSingle& sound = AddStamp(Format::MULTIPLE);
  sound.Play();
  sound.Mute(true);
  sound.Play();
  EXPECT_EQ(device.After(0.1F).left, level);
}

TEST_F(SFXSingleTest, EveryRequestRestoresAnOverriddenVolume) {
  SFXSingle& sound = AddStamp(Format::SINGLE);
  sound.overrideVolume = true;
  sound.volume = 0.5F;
  sound.Play();
  EXPECT_EQ(device.After(0.05F).left, level / 2);
  // This changes the emitter behind the component's back; the next Play must bring the overridden
  // volume back, 0.25 * 0.5 = 0.125.
  sound.emitter->SetVolume(1);
  EXPECT_EQ(device.After(0.05F).left, level);
  sound.Play();
  EXPECT_EQ(device.After(0.05F).left, level / 2);
}

TEST_F(SFXSingleTest, AnEffectRingsOutAfterItsPanelHasGone) {
  device.levels["stamp"] = level;
  Object& panel = tree.Root().AddChild("Panel");
  AddSound(panel, "stamp").Play();
  panel.Destroy();
  tree.Settle();
  EXPECT_EQ(device.After(0.1F).left, level);
}

}  // namespace
}  // namespace game
