#pragma once

#include "engine/services/Resources.hpp"

namespace tools {

// Logs an error, with the file and the place, for each enumeration in a record whose number has no name.
void CheckNames(const engine::Resources& resources);

}  // namespace tools
