#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace core {

// A failure whose message is one clear line for a person to read.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace core
