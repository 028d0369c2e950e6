/*
 * Applies the tuning file to the variables, which are already built when the constructor's body
 * runs, and finds a variable by name across the three lists. Tuning goes through Find, so it
 * reaches only what a list holds.
 */
#include "game/state/Shared.hpp"

#include <algorithm>

namespace game {

Shared::Shared(const engine::Resources& resources) {
  const engine::TextAsset file = resources.LoadText("Tuning/variables");
  const auto tuning = core::JsonValue::Parse(file.text, file.source);
  for (const std::string& name : tuning.Keys()) {
    engine::AnyVariable* variable = Find(name);
    if (variable == nullptr) {
      // A misspelt name is reported at its own entry rather than passed over.
      tuning[name].Fail("there is no such variable");
    }
    variable->Tune(tuning[name]);
  }
}

engine::AnyVariable* Shared::Find(std::string_view name) const {
  for (const engine::VariableList* list : {&saved, &transient, &lasting}) {
    if (const auto variable = std::ranges::find(*list, name, &engine::AnyVariable::Name);
        variable != list->end()) {
      return *variable;
    }
  }
  return nullptr;
}

}  // namespace game
