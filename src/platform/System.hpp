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

class SystemDevice final : public engine::Device {
 public:
  void OpenUrl(const std::string& url) override;
  void ShowKeyboard(bool show) override;
};

}  // namespace platform
