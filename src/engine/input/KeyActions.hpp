#pragma once

#include <list>
#include <span>
#include <string_view>

#include "engine/input/Input.hpp"

namespace engine {

// Something the player does by pressing a key. It is deaf until it is enabled.
class KeyAction {
 public:
  struct Binding {
    std::string_view map;
    std::string_view name;
    std::string_view key;
  };

  KeyAction(Input& input, const Binding& binding);

  VoidEvent performed;

  bool IsNamed(std::string_view map, std::string_view name) const;
  std::string_view Key() const { return binding.key; }
  void SetEnabled(bool value) { enabled = value; }

 private:
  Binding binding;
  bool enabled = false;
  core::Subscription listening;
};

// A set of actions, made from a table of bindings.
class KeyActions {
 public:
  using Binding = KeyAction::Binding;

  KeyActions(Input& input, std::span<const Binding> bindings);

  // Throws an Error when there is no such action.
  KeyAction& Find(std::string_view map, std::string_view name);

 private:
  std::list<KeyAction> actions;
};

}  // namespace engine
