#include <gtest/gtest.h>

#include "engine/audio/ReadAheadStream.hpp"

namespace engine {
namespace {

constexpr std::size_t stretch = ReadAheadStream::stretchFrames;

// Frame n holds n on the left and -n on the right, and every read of it is counted.
struct NumberedStream final : SoundStream {
  NumberedStream(std::size_t length, std::vector<std::size_t>& reads) : length(length), reads(reads) {}

  std::size_t Length() const override { return length; }
  void Seek(std::size_t frame) override { position = frame; }
  void Read(std::span<StereoFrame> frames) override {
    reads.push_back(frames.size());
    for (StereoFrame& frame : frames) {
      const auto value = static_cast<float>(position++);
      frame = {value, -value};
    }
  }

  std::size_t length;
  std::vector<std::size_t>& reads;
  std::size_t position = 0;
};

// A layer that falls silent and comes back seeks to the place the others have reached, which may lie in the
// stretch already read, beyond it, or back at the start of the loop.
TEST(ReadAheadStreamTest, HandsOutTheFramesOfItsSourceWhereverItIsSentAndReadsThemInStretches) {
  const struct {
    std::size_t seek;
    std::size_t count;
    std::vector<std::size_t> newReads;
  } steps[] = {{0, 256, {stretch}},
               {256, stretch - 256, {}},
               {stretch - 100, 300, {stretch}},
               {stretch + 500, 10, {}},
               {5 * stretch + 3, 20, {stretch}},
               {0, 1, {stretch}},
               {6 * stretch, 2 * stretch, {stretch, stretch}},
               {10 * stretch - 50, 50, {50}}};
  std::vector<std::size_t> reads;
  ReadAheadStream stream(std::make_unique<NumberedStream>(10 * stretch, reads));
  EXPECT_EQ(stream.Length(), 10 * stretch);
  for (const auto& [seek, count, newReads] : steps) {
    SCOPED_TRACE(testing::Message() << count << " from " << seek);
    const std::size_t readsBefore = reads.size();
    stream.Seek(seek);
    std::vector<StereoFrame> frames(count);
    stream.Read(frames);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_EQ(frames[i].left, static_cast<float>(seek + i));
      ASSERT_EQ(frames[i].right, -static_cast<float>(seek + i));
    }
    EXPECT_EQ(std::vector(reads.begin() + static_cast<std::ptrdiff_t>(readsBefore), reads.end()), newReads);
  }
}

}  // namespace
}  // namespace engine
