#include "platform/audio/SdlAudioDevice.hpp"

#include <dlfcn.h>

#include "core/Error.hpp"
#include "platform/Sdl.hpp"
#include "platform/audio/VorbisStream.hpp"

namespace platform {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card, ALSA prints a page of its own complaints ahead of our one warning.
void QuietenAlsa() {
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

// An open output, which asks for sound while it is given somewhere to get it.
class SdlAudioDevice::Output {
 public:
  Output() {
    const SDL_AudioSpec format{.freq = engine::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = FillBuffer,
                               .userdata = this};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
      throw core::Error("No audio device: {}", SDL_GetError());
    }
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() { SDL_CloseAudioDevice(device); }

  // These touch nothing of SDL's but this device, so that any thread may call them while another opens the
  // window.
  void Start(Callback callback) {
    SDL_LockAudioDevice(device);
    fill = std::move(callback);
    SDL_UnlockAudioDevice(device);
    SDL_PauseAudioDevice(device, 0);
  }

  // The callback has run for the last time once the pause is held, which waits for it.
  void Stop() {
    SDL_PauseAudioDevice(device, 1);
    fill = nullptr;
  }

 private:
  // About 46 ms: soon enough after a tap, and long enough to ride out a busy frame.
  static constexpr Uint16 bufferFrames = 2048;

  static void FillBuffer(void* self, Uint8* buffer, int bytes) {
    static_cast<Output*>(self)->fill({reinterpret_cast<engine::StereoFrame*>(buffer),
                                      static_cast<std::size_t>(bytes) / sizeof(engine::StereoFrame)});
  }

  Subsystem subsystem{SDL_INIT_AUDIO, "No audio driver"};
  Callback fill;
  SDL_AudioDeviceID device = 0;
};

// A fault is told when sound is first asked for.
SdlAudioDevice::SdlAudioDevice() {
  QuietenAlsa();
  try {
    output = std::make_unique<Output>();
  } catch (const core::Error& failure) {
    fault = failure.what();
  }
}

SdlAudioDevice::~SdlAudioDevice() = default;

void SdlAudioDevice::Start(Callback callback) {
  if (!output) {
    throw core::Error("{}", fault);
  }
  output->Start(std::move(callback));
}

void SdlAudioDevice::Stop() {
  if (output) {
    output->Stop();
  }
}

std::unique_ptr<engine::SoundStream> SdlAudioDevice::Open(const core::Path& file) {
  return OpenVorbisStream(file);
}

}  // namespace platform
