#pragma once

#include <string>

namespace engine {

// What the game asks of the machine it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ShowKeyboard(bool show) = 0;
};

}  // namespace engine
