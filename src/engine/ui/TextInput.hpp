#pragma once

#include <functional>

#include "engine/input/Input.hpp"
#include "engine/services/Device.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// One line that the player types. A tap starts the editing; Return ends it, and so does a touch elsewhere
// once something has been typed.
class TextInput final : public Control {
 public:
  // The caret is a child of the label, placed from its left edge.
  TextInput(Object& owner, Text& label, Object& caret, std::size_t characterLimit)
      : Control(owner), label(label), caret(caret), characterLimit(characterLimit) {}

  // Whether a typed character is kept; control characters never are.
  std::function<bool(char32_t)> accepts = [](char32_t) { return true; };

  StringEvent valueChanged;
  VoidEvent editStarted;
  VoidEvent editEnded;

  const std::string& Value() const { return label.Value(); }
  void SetValue(std::string_view value);

  bool IsEditing() const { return editing; }
  void SetEditing(bool value);

 private:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override { SetEditing(false); }
  void OnTap() override { SetEditing(true); }

  void OnTouch(const Touch& touch);
  void OnKey(const std::string& key);
  void OnText(std::string typed);

  Input& input = Service<Input>();
  Device& device = Service<Device>();
  Text& label;
  Object& caret;
  std::size_t characterLimit;
  bool editing = false;
};

}  // namespace engine
