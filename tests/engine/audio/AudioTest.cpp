/*
 * Plays a small bank of events through a fake output device and judges the mixing by the stereo
 * frames that come back. Left carries the level of what sounds, and right is left times the
 * seconds played, so right over left tells the place in a sound. Time moves on as frames are
 * recorded, so an expected value depends on the whole run of Record and After calls before it. The
 * last test needs no device and checks the errors a damaged bank gives.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "engine/audio/Audio.hpp"
#include "engine/audio/ReadAheadStream.hpp"
#include "engine/audio/SoundEmitter.hpp"
#include "engine/scene/SceneTree.hpp"
#include "support/FakeAudioDevice.hpp"
#include "support/LogRecorder.hpp"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float tolerance = 0.001F;
// SoundBankTest finds and replaces pieces of this text, so an edit must keep those pieces, each
// with its first match in the same event.
constexpr std::string_view testBank = R"({"buses": ["music", "effects"], "events": [
  {"name": "tune", "id": "00000000-0000-0000-0000-000000000001", "bus": "music", "loops": true,
   "crossFadeSeconds": 1, "releaseSeconds": 0.5,
   "layers": [{"file": "Music/low"}, {"file": "Music/high", "curves": [{"parameter": "up", "gains": [0, 1]}]}]},
  {"name": "knock", "id": "00000000-0000-0000-0000-000000000002", "bus": "effects", "pitchVariation": 0.04,
   "positional": true, "attenuation": {"min": 100, "max": 300}, "layers": [{"file": "knock"}]},
  {"name": "lost", "id": "00000000-0000-0000-0000-000000000003", "bus": "effects", "layers": [{"file": "lost"}]}
]})";

struct AudioTest : testing::Test {
  AudioTest() {
    const core::Path sounds = folder.Location() / "Sounds";
    std::filesystem::create_directories(sounds / "Music");
    core::WriteFile(sounds / "Bank.json", testBank);
    // lost.ogg is not written, so the event that names it has nothing to play.
    for (const char* file : {"Music/low.ogg", "Music/high.ogg", "knock.ogg"}) {
      core::WriteFile(sounds / file, "");
    }
    device.levels = {{"low", 0.01F}, {"high", 0.1F}, {"knock", 0.4F}};
    audio.emplace(resources, random, &device);
  }

  // The name must be one of the bank's, since what Find gives is dereferenced at once. An event
  // that cannot be played comes back as null.
  std::shared_ptr<SoundInstance> Play(std::string_view name) {
    return audio->Play(*audio->Bank().Find(audio->Bank().IdOf(name)));
  }

  core::TemporaryFolder folder;
  Resources resources{folder.Location()};
  core::Random random{1};
  tests::FakeAudioDevice device;
  // Filled in the constructor's body, once the bank is on disk. Being the last member it is
  // destroyed first, before the device it points to.
  std::optional<Audio> audio;
};

TEST_F(AudioTest, ABusAtZeroIsSilentFromTheFirstFrameAndLeavesOtherBusesAlone) {
  audio->GetBus("music").SetVolume(0);
  Play("tune");
  EXPECT_THAT(device.Record(0.1F), testing::Each(testing::Field(&StereoFrame::left, 0)));
  // Shows that a silent layer is not even read, rather than read and multiplied by zero.
  EXPECT_EQ(device.framesDecoded, 0U);

  audio->GetBus("effects").SetVolume(0.5F);
  Play("knock");
  EXPECT_FLOAT_EQ(device.Record(0.1F).front().left, 0.2F);
}

TEST_F(AudioTest, AParameterFadesItsLayerInAtThePlaceTheOthersHaveReached) {
  const auto tune = Play("tune");
  EXPECT_FLOAT_EQ(device.After(2).left, 0.01F);
  // The silent layer is left alone, and the other is read no more than a stretch ahead.
  EXPECT_GE(device.framesDecoded, 2U * sampleRate);
  EXPECT_LT(device.framesDecoded, 2U * sampleRate + ReadAheadStream::stretchFrames);

  tune->SetParameter("up", 1);
  // The cross-fade takes 1 second, so halfway the layer adds half of its 0.1: 0.01 + 0.05 = 0.06.
  EXPECT_NEAR(device.After(0.5F).left, 0.06F, tolerance);
  const StereoFrame full = device.After(0.5F);
  EXPECT_NEAR(full.left, 0.11F, tolerance);
  // 2 + 0.5 + 0.5 seconds have played. Had the second layer begun at its own first frame, the
  // ratio would be (0.03 + 0.1) / 0.11, about 1.2.
  EXPECT_NEAR(full.right / full.left, 3, tolerance);
}

TEST_F(AudioTest, ALoopGoesFromItsLastFrameStraightToItsFirst) {
  Play("tune");
  device.Record(tests::FakeAudioDevice::musicSeconds - 0.5F);
  const auto frames = device.Record(1);
  EXPECT_THAT(frames, testing::Each(testing::Field(&StereoFrame::left, 0.01F)));
  // The recording starts half a second before the end, so index sampleRate / 2 - 1 is the last
  // frame of the loop and the next index its first, where right is 0.
  EXPECT_GT(frames[sampleRate / 2 - 1].right, 0.079F);
  EXPECT_EQ(frames[sampleRate / 2].right, 0);
}

TEST_F(AudioTest, APauseHoldsThePlaceAndAStopFadesOut) {
  const auto tune = Play("tune");
  device.Record(1);
  tune->SetPaused(true);
  EXPECT_EQ(device.After(1).left, 0);
  tune->SetPaused(false);
  // One second before the pause and one after it make 2, times the level of 0.01. The paused
  // second does not count.
  EXPECT_NEAR(device.After(1).right, 0.02F, tolerance);

  tune->Stop();
  // IsPlaying turns false at once, while the sound still fades over its release of 0.5 seconds:
  // half the level is left at 0.25 and nothing at 0.55.
  EXPECT_FALSE(tune->IsPlaying());
  EXPECT_NEAR(device.After(0.25F).left, 0.005F, tolerance);
  EXPECT_EQ(device.After(0.3F).left, 0);
  EXPECT_TRUE(tune->IsFinished());
}

TEST_F(AudioTest, EffectsVaryInPitchWithinTheirRange) {
  std::set<float> speeds;
  for (int i = 0; i < 10; ++i) {
    Play("knock");
    const StereoFrame frame = device.Record(0.3F)[sampleRate / 10];
    // A tenth of a second in, right over left is 0.1 times the speed, so a knock played 4% too
    // fast gives 1.04.
    speeds.insert(frame.right / frame.left * 10);
  }
  EXPECT_GT(speeds.size(), 5U);
  EXPECT_THAT(speeds, testing::Each(testing::FloatNear(1, 0.0401F)));
}

TEST_F(AudioTest, APileOfSoundsStaysWithinFullScale) {
  for (int i = 0; i < 4; ++i) {
    Play("knock");
  }
  EXPECT_EQ(device.After(0.1F).left, 1);
}

TEST_F(AudioTest, APositionalSoundFadesWithDistance) {
  Services services;
  services.Provide(*audio);
  SceneTree tree(services);
  auto& emitter = tree.Root().AddChild("Door").Add<SoundEmitter>();
  emitter.SetEvent(audio->Bank().IdOf("knock"));
  const auto heardFrom = [&](float distance) {
    audio->listener = {distance, 0};
    emitter.Play();
    return device.Record(0.3F).front().left;
  };

  // The level is full within 100, halved at 200, midway between 100 and 300, and gone beyond. With
  // the range set to 0 to 800, 400 becomes the midpoint.
  EXPECT_FLOAT_EQ(heardFrom(50), 0.4F);
  EXPECT_FLOAT_EQ(heardFrom(200), 0.2F);
  EXPECT_FLOAT_EQ(heardFrom(400), 0);
  emitter.OverrideAttenuation({0, 800});
  EXPECT_FLOAT_EQ(heardFrom(400), 0.2F);
}

TEST_F(AudioTest, TheGameMaySteerWhileTheDeviceMixes) {
  // The jthread asks for a stop and joins at the end of the test body, before the fixture's device
  // and audio are torn down.
  const std::jthread output([this](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      device.Record(0.01F);
      std::this_thread::yield();
    }
  });
  for (int i = 0; i < 20; ++i) {
    const auto tune = Play("tune");
    tune->SetParameter("up", 1);
    tune->Stop();
    // Time moves on only through the output thread here, so this wait lasts until that thread has
    // mixed the whole release.
    while (!tune->IsFinished()) {
      std::this_thread::yield();
    }
  }
}

TEST_F(AudioTest, WhatCannotBePlayedWarnsOnceAndStaysSilent) {
  const tests::LogRecorder log;
  EXPECT_EQ(Play("lost"), nullptr);

  device.connected = false;
  audio.emplace(resources, random, &device);
  EXPECT_EQ(Play("tune"), nullptr);
  EXPECT_EQ(Play("knock"), nullptr);
  EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("lost.ogg"), HasSubstr("without sound")));
}

TEST(SoundBankTest, AFaultyBankNamesThePlace) {
  struct Case {
    std::string_view sound;
    std::string_view faulty;
    std::string_view message;
  };
  for (const Case& fault : {Case{"0002\"", "000g\"", "events[1].id: expected a GUID"},
                            Case{"0002\"", "0001\"", "events[1].id: another event"},
                            Case{R"("bus": "music")", R"("bus": "tram")", "events[0].bus: there is no such"},
                            Case{R"([{"file": "lost"}])", "[]", "events[2]: expected at least one layer"}}) {
    std::string text(testBank);
    // The first match is replaced. If a piece is no longer in testBank, find gives npos and
    // replace throws std::out_of_range.
    text.replace(text.find(fault.sound), fault.sound.size(), fault.faulty);
    const TextAsset file{.source = "Bank.json", .text = text};
    EXPECT_THAT([&] { SoundBank{file}; }, ThrowsMessage<core::Error>(HasSubstr(fault.message)));
  }
}

}  // namespace
}  // namespace engine
