#pragma once

#include "engine/services/Resources.hpp"

namespace tools {

// Logs an error, with the file and the place, for each enumeration in a record whose number has no name, and
// for each number outside the range that the rules hold it in.
void CheckValues(const engine::Resources& resources);

}  // namespace tools
