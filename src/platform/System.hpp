#pragma once

#include "core/Files.hpp"
#include "engine/services/Device.hpp"
#include "engine/services/SystemInfo.hpp"

namespace platform {

// Found from the executable's own place, whatever the working directory.
core::Path AssetFolder();

// The user's folder for this game; created when missing.
core::Path UserDataFolder();

engine::SystemInfo DescribeSystem(std::string appVersion);

// Makes memory that held a picture go back to the system when it is freed. Left to itself, the allocator
// soon keeps such blocks, and the game's footprint nearly doubles.
void ReturnLargeBlocksWhenFreed();

class SystemDevice final : public engine::Device {
 public:
  void OpenUrl(const std::string& url) override;
  void ShowKeyboard(bool show) override;
};

}  // namespace platform
