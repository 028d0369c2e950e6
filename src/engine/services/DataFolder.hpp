#pragma once

#include "core/Files.hpp"

namespace engine {

// The app's private folder, where settings and saved games are kept.
struct DataFolder {
  core::Path path;
};

}  // namespace engine
