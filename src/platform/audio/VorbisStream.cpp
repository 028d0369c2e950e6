/*
 * Streams Ogg Vorbis files as stereo float frames through libvorbisfile. Opening checks the rate
 * and the channels, so that the frames need no resampling later. Each read decodes on from the
 * current position, which Seek moves, and fills the whole span it is given.
 */
#include "platform/audio/VorbisStream.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "core/Error.hpp"

namespace platform {
namespace {

class VorbisStream final : public engine::SoundStream {
 public:
  explicit VorbisStream(const core::Path& path) {
    if (ov_fopen(path.c_str(), &file) != 0) {
      throw core::Error("{} is not an Ogg Vorbis file", path.string());
    }
    // The total is negative when it cannot be told, and then counts as 0.
    length = static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0));
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  ~VorbisStream() override { ov_clear(&file); }

  const vorbis_info& Format() { return *ov_info(&file, -1); }
  std::size_t Length() const override { return length; }
  void Seek(std::size_t frame) override { ov_pcm_seek(&file, static_cast<ogg_int64_t>(frame)); }

  // The decoder may hand over fewer frames than asked for, so this goes on until the span is full.
  // The sample buffers belong to the decoder and are copied before the next call.
  void Read(std::span<engine::StereoFrame> frames) override {
    while (!frames.empty()) {
      float** channels = nullptr;
      const long count = ov_read_float(&file, &channels, static_cast<int>(frames.size()), nullptr);
      // Zero is the end of the file and a negative count a fault; either way the rest of the span
      // is silent.
      if (count <= 0) {
        std::ranges::fill(frames, engine::StereoFrame{});  // A damaged stretch is heard as silence.
        return;
      }
      const float* left = channels[0];
      // In mono this is channel 0 again, so both sides play the same; in stereo it is channel 1.
      const float* right = channels[Format().channels - 1];
      for (engine::StereoFrame& frame : frames.first(static_cast<std::size_t>(count))) {
        frame = {*left++, *right++};
      }
      frames = frames.subspan(static_cast<std::size_t>(count));
    }
  }

 private:
  OggVorbis_File file{};
  std::size_t length = 0;
};

}  // namespace

std::unique_ptr<engine::SoundStream> OpenVorbisStream(const core::Path& path) {
  auto stream = std::make_unique<VorbisStream>(path);
  if (stream->Format().rate != engine::sampleRate || stream->Format().channels > 2) {
    throw core::Error("{} must be mono or stereo at {} Hz", path.string(), engine::sampleRate);
  }
  return stream;
}

}  // namespace platform
