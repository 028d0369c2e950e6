/*
 * Decodes the shipped sound files and checks their level, their loop length and how exactly they
 * seek. The fixture loads the sound bank, and Open turns one layer of it into a stream. Reading
 * moves a stream's position on, so the tests seek wherever they compare two places in one file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Error.hpp"
#include "engine/audio/ClipStream.hpp"
#include "engine/audio/SoundBank.hpp"
#include "platform/audio/VorbisStream.hpp"

namespace platform {
namespace {

struct SoundFilesTest : testing::Test {
  std::unique_ptr<engine::SoundStream> Open(const engine::SoundLayer& layer) const {
    return OpenVorbisStream(resources.File("Sounds/" + layer.file, ".ogg"));
  }

  static engine::Clip Read(engine::SoundStream& stream, std::size_t frames) {
    engine::Clip clip(frames);
    stream.Read(clip);
    return clip;
  }

  engine::Resources resources{ASSET_FOLDER};
  engine::SoundBank bank{resources.LoadText("Sounds/Bank")};
  // Refers into bank, which is itself built from resources, so the three must stay declared in
  // this order.
  const engine::SoundEvent& music = *bank.Find(bank.IdOf("music"));
};

TEST_F(SoundFilesTest, EveryEffectIsAudibleAndUnclipped) {
  for (const engine::SoundEvent& event : bank.Events()) {
    if (!event.loops) {
      const auto stream = Open(event.layers.front());
      const float peak =
          std::ranges::max(Read(*stream, stream->Length()), {}, &engine::StereoFrame::right).right;
      EXPECT_GT(peak, 0.05F) << event.name;
      EXPECT_LT(peak, 1) << event.name;
    }
  }
}

TEST_F(SoundFilesTest, TheMusicLayersAreOfOneLengthAndLoopWithoutAStep) {
  constexpr std::size_t loopFrames = std::size_t{40} * engine::sampleRate;
  for (const engine::SoundLayer& layer : music.layers) {
    const auto stream = Open(layer);
    ASSERT_EQ(stream->Length(), loopFrames) << layer.file;
    const float first = Read(*stream, 1).front().left;
    // The last frame comes right before the first when the layer repeats, so a difference above
    // 0.03 between them would be a step in the loop.
    stream->Seek(loopFrames - 1);
    EXPECT_NEAR(Read(*stream, 1).front().left, first, 0.03F) << layer.file;
  }
}

// Layers that come back in rely on this to stay in step.
TEST_F(SoundFilesTest, SeekingLandsOnTheVeryFrame) {
  constexpr std::size_t frame = 54321;
  const auto stream = Open(music.layers.front());
  // Reading 54322 frames from the start ends on frame 54321, counted from 0, the one the seek must
  // reach.
  const float readThrough = Read(*stream, frame + 1).back().left;
  stream->Seek(frame);
  EXPECT_EQ(Read(*stream, 1).front().left, readThrough);
}

TEST_F(SoundFilesTest, AnotherKindOfFileIsRefused) {
  EXPECT_THROW(OpenVorbisStream(resources.File("Sounds/Bank", ".json")), core::Error);
}

}  // namespace
}  // namespace platform
