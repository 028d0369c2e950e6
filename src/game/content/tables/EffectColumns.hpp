/*
 * Names, writes and reads the columns of effect lists. WriteEffects lays down MAX_EFFECTS pairs
 * however many the list holds, so the columns after them keep their positions. ReadEffects moves
 * the row's cursor past as many pairs as its caller asks for, which must match what was written.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/CsvWriter.hpp"

// Responses, traits and upgrades all list their effects as five pairs of a parameter and a value.

namespace game {

inline constexpr std::size_t MAX_EFFECTS = 5;

inline std::string EffectParamColumn(std::size_t number) {
  return fmt::format("Effect{}Param", number);
}

inline std::string EffectValueColumn(std::size_t number) {
  return fmt::format("Effect{}Value", number);
}

inline void WriteEffectHeaders(CsvWriter& table, const std::string& prefix = "") {
  for (std::size_t number = 1; number <= MAX_EFFECTS; ++number) {
    table.Add(prefix + EffectParamColumn(number), prefix + EffectValueColumn(number));
  }
}

template <class Effect>
void WriteEffects(CsvWriter& table, const std::vector<Effect>& effects) {
  for (std::size_t index = 0; index < MAX_EFFECTS; ++index) {
    if (index < effects.size()) {
      // The binding needs an Effect with exactly two members, the parameter first. Effects beyond
      // the fifth are not written.
      const auto& [parameter, value] = effects[index];
      table.Add(parameter, value);
    } else {
      table.Add("", "");
    }
  }
}

// A pair that names no parameter is skipped.
template <class Effect>
std::vector<Effect> ReadEffects(CsvRow& row, std::size_t pairs) {
  std::vector<Effect> effects;
  for (std::size_t index = 0; index < pairs; ++index) {
    const auto parameter = AsEnum<decltype(Effect::parameter)>(row.Next()).IfReadable();
    // The value is taken even when the parameter is unreadable; otherwise the next parameter would
    // be read from this value's cell.
    const CsvCell value = row.Next();
    if (parameter) {
      effects.push_back({*parameter, AsFloat(value).Or(0)});
    }
  }
  return effects;
}

}  // namespace game
