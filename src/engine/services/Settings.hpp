#pragma once

#include <map>
#include <string>

#include "core/Files.hpp"

namespace engine {

// A few numbers that last from one run of the app to the next. Every change is stored at once.
class Settings {
 public:
  // A damaged file gives a warning and the defaults.
  explicit Settings(core::Path file);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);

 private:
  void Load();
  void Store() const;

  core::Path file;
  std::map<std::string, float> values;
};

}  // namespace engine
