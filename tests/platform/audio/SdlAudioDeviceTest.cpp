#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/SdlAudioDevice.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The output that SDL offers for a machine without a sound card, which keeps asking all the same.
struct SdlAudioDeviceTest : testing::Test {
  SdlAudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // True once the callback has been asked for more.
  bool AskedAgain() const {
    const int before = asked;
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
      if (asked > before) {
        return true;
      }
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  std::atomic<int> asked = 0;
  engine::AudioDevice::Callback count = [this](std::span<engine::StereoFrame> /*frames*/) { ++asked; };
};

// The game opens the output as it starts and starts the sound on another thread, while the window opens.
TEST_F(SdlAudioDeviceTest, AStartedOutputAsksFromAnyThreadUntilItIsStoppedAndCanBeStartedAgain) {
  SdlAudioDevice device;
  EXPECT_EQ(asked, 0);
  std::thread([&] { device.Start(count); }).join();
  EXPECT_TRUE(AskedAgain());

  device.Stop();
  const int stopped = asked;
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(asked, stopped);

  device.Start(count);
  EXPECT_TRUE(AskedAgain());
}

}  // namespace
}  // namespace platform
