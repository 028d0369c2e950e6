/*
 * Serves reads from a buffered stretch and refills it when the position lies outside. Seek only
 * moves the position; the source follows at the next refill. Reads must end within Length(),
 * because an empty stretch would not move the loop on.
 */
#include "engine/audio/ReadAheadStream.hpp"

#include <algorithm>

namespace engine {

// The room is taken here, so that the audio thread never allocates.
ReadAheadStream::ReadAheadStream(std::unique_ptr<SoundStream> source) : source(std::move(source)) {
  ahead.reserve(stretchFrames);
}

void ReadAheadStream::Read(std::span<StereoFrame> frames) {
  while (!frames.empty()) {
    if (position < aheadStart || position >= aheadStart + ahead.size()) {
      ReadStretch();
    }
    const std::size_t offset = position - aheadStart;
    const std::size_t count = std::min(frames.size(), ahead.size() - offset);
    std::copy_n(ahead.begin() + static_cast<std::ptrdiff_t>(offset), count, frames.begin());
    position += count;
    frames = frames.subspan(count);
  }
}

void ReadAheadStream::ReadStretch() {
  // In plain forward reading the source is already there.
  if (sourcePosition != position) {
    source->Seek(position);
  }
  // Stays within the reserved room; the last stretch is usually shorter.
  ahead.resize(std::min(stretchFrames, source->Length() - position));
  source->Read(ahead);
  aheadStart = position;
  sourcePosition = position + ahead.size();
}

}  // namespace engine
