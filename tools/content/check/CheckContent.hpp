#pragma once

#include "core/Files.hpp"

namespace tools {

// Logs an error, with the file and the reason, for everything wrong with the records and translations in
// `assets`. The code in `sources` shows which keys are used. It loads the game's libraries of records, and
// leaves them empty.
void CheckContent(const core::Path& assets, const core::Path& sources);

}  // namespace tools
