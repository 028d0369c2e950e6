/*
 * Edits a label's text from touch, key and typing events. The label holds the only copy of the
 * value, and typed, erased and directly set text all pass through SetValue, which applies the
 * limit and reports changes.
 */
#include "engine/ui/TextInput.hpp"

#include <utf8.h>

#include <cctype>
#include <cmath>
#include <iterator>

#include "core/Strings.hpp"

namespace engine {

void TextInput::SetValue(std::string_view value) {
  // Cleaned before it is cut, so the limit counts characters of valid text.
  const std::string kept(core::FirstCharacters(core::ValidUtf8(value), characterLimit));
  if (kept != Value()) {
    label.Set(kept);
    valueChanged.Raise(kept);
  }
}

void TextInput::SetEditing(bool value) {
  // Repeated calls, such as from touches elsewhere, neither disturb the keyboard nor raise the
  // events again.
  if (editing != value) {
    Change(editing, value);
    device.ShowKeyboard(editing);
    (editing ? editStarted : editEnded).Raise();
  }
}

void TextInput::OnCreate() {
  Listen(input.touched, &TextInput::OnTouch);
  Listen(input.keyPressed, &TextInput::OnKey);
  Listen(input.textTyped, &TextInput::OnText);
}

void TextInput::Update() {
  constexpr double shareOfSecondLit = 0.6;
  // Lit for the first 0.6 of each second and dark for the rest.
  caret.SetActive(editing && std::fmod(Time().RealTime(), 1.0) < shareOfSecondLit);
  caret.placement.position.x = label.Layout().extent.x;
}

void TextInput::OnTouch(const Touch& touch) {
  if (touch.phase == Touch::Phase::Up && !Value().empty() && !Owner().WorldRect().Contains(touch.position)) {
    SetEditing(false);
  }
}

void TextInput::OnKey(const std::string& key) {
  // The check for empty text matters, as one less than a count of zero would wrap round.
  if (editing && key == "Backspace" && !Value().empty()) {
    SetValue(core::FirstCharacters(Value(), core::CharacterCount(Value()) - 1));
  } else if (key == "Return" || key == "Escape") {
    SetEditing(false);
  }
}

void TextInput::OnText(std::string typed) {
  if (!editing) {
    return;
  }
  std::u32string kept = core::CodePoints(core::ValidUtf8(typed));
  std::erase_if(kept, [this](char32_t character) {
    // The range test must come first, because `iscntrl` is defined only for values that fit an
    // unsigned char, or EOF.
    return (character < 0x80 && std::iscntrl(static_cast<int>(character)) != 0) || !accepts(character);
  });
  std::string text = Value();
  utf8::utf32to8(kept.begin(), kept.end(), std::back_inserter(text));
  SetValue(text);
}

}  // namespace engine
