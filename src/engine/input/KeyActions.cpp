/*
 * Turns key presses into named actions. Each action listens to the input by itself and compares
 * the key's name with its own; KeyActions makes them from the table and looks them up.
 */
#include "engine/input/KeyActions.hpp"

#include "core/Error.hpp"

namespace engine {

// The binding holds views, so its text must outlive the action.
KeyAction::KeyAction(Input& input, const Binding& binding)
    : binding(binding), listening(input.keyPressed.Subscribe([this](const std::string& key) {
        if (enabled && key == Key()) {
          performed.Raise();
        }
      })) {}

bool KeyAction::IsNamed(std::string_view map, std::string_view name) const {
  return binding.map == map && binding.name == name;
}

KeyActions::KeyActions(Input& input, std::span<const Binding> bindings) {
  for (const Binding& binding : bindings) {
    // Built in place in a list, since the subscription keeps the action's address.
    actions.emplace_back(input, binding);
  }
}

KeyAction& KeyActions::Find(std::string_view map, std::string_view name) {
  for (KeyAction& action : actions) {
    if (action.IsNamed(map, name)) {
      return action;
    }
  }
  throw core::Error("The map '{}' has no action '{}'", map, name);
}

}  // namespace engine
