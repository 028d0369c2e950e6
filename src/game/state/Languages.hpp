#pragma once

#include "engine/services/Terms.hpp"

namespace game {

// The languages the game is written in, in the order in which the selector offers them.
inline std::vector<engine::Terms::Language> Languages() {
  return {{"English [en-US]", "en"}, {"Spanish", "es"}, {"Catalan", "ca"}};
}

// The stored setting that holds the chosen language's place in that list.
inline constexpr const char* languageSetting = "LANGUAGE";

}  // namespace game
