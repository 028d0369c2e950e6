/*
 * Puts a button together from its control, its face and the icon or caption inside. Each method
 * changes the same objects and returns a copy of the handle, so calls can be chained.
 */
#include "game/ui/theme/Ui.hpp"

namespace game {

// The control must exist before the face, whose constructor looks it up on the owner.
ButtonUi::ButtonUi(Ui self, const ButtonStyle& style)
    : Ui(self), button(Add<engine::Button>()), face(Add<ButtonFace>(style)) {}

// The icon goes into the face's content, so it sinks with a press, and is tinted to follow the
// button's state.
ButtonUi ButtonUi::WithIcon(std::string_view icon) const {
  face.Tint(Ui(face.Content()).Icon(icon, place::Center(0, 0, 54, 54)));
  return *this;
}

ButtonUi ButtonUi::WithCaption(std::string_view key, const Type& type) const {
  face.Tint(Ui(face.Content()).Term(key, place::Fill(14, 0, 14, 0), type.Centered()));
  return *this;
}

ButtonUi ButtonUi::WithIconBeside(std::string_view icon, std::string_view key) const {
  const Ui content = face.Content();
  face.Tint(content.Icon(icon, place::Left(28, 0, 48, 48)));
  face.Tint(content.Term(key, place::Fill(84, 0, 20, 0), type::button.Centered()));
  return *this;
}

ButtonUi ButtonUi::WithIconOver(std::string_view icon, std::string_view key) const {
  const Ui content = face.Content();
  face.Tint(content.Icon(icon, place::Center(0, 15, 46, 46)));
  face.Tint(
      content.Term(key, place::Center(0, -25, 0, type::caption.size).Across(5), type::caption.Centered()));
  return *this;
}

ButtonUi ButtonUi::OnTap(std::function<void()> action) const {
  button.Listen(button.clicked, std::move(action));
  return *this;
}

}  // namespace game
