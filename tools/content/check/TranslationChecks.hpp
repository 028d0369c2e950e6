#pragma once

#include "content/check/KeyUses.hpp"
#include "engine/services/Resources.hpp"

namespace tools {

// Logs an error for each key that is missing or unused in a language, whose placeholders differ from the
// English, or whose English is not its record's.
void CheckTranslations(const engine::Resources& resources, const KeyUses& uses);

}  // namespace tools
