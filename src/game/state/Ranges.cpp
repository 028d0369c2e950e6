/*
 * Looks a shared variable up in the table of ranges by its address and clamps its value to the
 * bounds found there. Both public calls go through EntryOf, and a variable without an entry counts
 * as within its range.
 */
#include "game/state/Ranges.hpp"

#include <cmath>

namespace game {
namespace {

template <class T>
bool Hold(engine::Variable<T>& variable, const Range& range) {
  const auto value = static_cast<float>(variable.Value());
  if (range.Holds(value)) {
    return true;
  }
  // A month of 13 becomes 12 and the answer is false; a month of 12 is not set again.
  variable.Set(static_cast<T>(range.Hold(value)));
  return false;
}

const VariableRange* EntryOf(const Shared& shared, const engine::AnyVariable& variable) {
  const auto* entry = std::ranges::find_if(variableRanges, [&](const VariableRange& bounded) {
    // The members are of two types, so visit turns each into an address that can be compared.
    return std::visit([&](auto member) -> bool { return &(shared.*member) == &variable; }, bounded.variable);
  });
  return entry != variableRanges.end() ? entry : nullptr;
}

}  // namespace

const Range* RangeOf(const Shared& shared, const engine::AnyVariable& variable) {
  const VariableRange* entry = EntryOf(shared, variable);
  return entry != nullptr ? &entry->range : nullptr;
}

bool HoldWithinRange(Shared& shared, engine::AnyVariable& variable) {
  const VariableRange* entry = EntryOf(shared, variable);
  return entry == nullptr ||
         std::visit([&](auto member) { return Hold(shared.*member, entry->range); }, entry->variable);
}

}  // namespace game
