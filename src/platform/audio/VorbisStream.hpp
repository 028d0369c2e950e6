#pragma once

#include <memory>

#include "core/Files.hpp"
#include "engine/audio/SoundStream.hpp"

namespace platform {

// Decodes a mono or stereo Ogg Vorbis file as it is read. Throws an Error when the file is anything else or
// is not at the rate of the mix.
std::unique_ptr<engine::SoundStream> OpenVorbisStream(const core::Path& path);

}  // namespace platform
