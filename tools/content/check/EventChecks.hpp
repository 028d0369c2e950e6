#pragma once

#include <vector>

#include "core/Files.hpp"
#include "game/content/ChairmanEvent.hpp"

namespace tools {

// Every loaded event: those that are drawn, the follow-ups and the dated ones.
std::vector<const game::ChairmanEvent*> AllEvents();

// Logs an error for each thing that a loaded event names and `assets` lacks, each foreground that more than
// four events show, and each broken writers' rule.
void CheckEvents(const core::Path& assets);

}  // namespace tools
