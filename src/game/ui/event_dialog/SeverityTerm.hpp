#pragma once

#include <array>
#include <string_view>

#include "game/content/ChairmanEvent.hpp"
#include "game/world/Region.hpp"

namespace game {

// The term that says how serious an event is.
inline std::string_view SeverityTerm(const ChairmanEvent& event) {
  constexpr std::array bandTerms{"SEVERITY_LOW", "SEVERITY_MID", "SEVERITY_HIGH"};
  return bandTerms.at(static_cast<std::size_t>(Region::GetSeverityBand(event.minSeverity)));
}

}  // namespace game
