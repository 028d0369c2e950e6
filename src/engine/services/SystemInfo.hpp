#pragma once

#include <string>

namespace engine {

// Which build is running, and on what.
struct SystemInfo {
  std::string appVersion;
  std::string buildGuid;
  std::string os;
  std::string device;
};

}  // namespace engine
