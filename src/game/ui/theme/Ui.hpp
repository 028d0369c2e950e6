#pragma once

#include <string>

#include "engine/scene/SceneTree.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/theme/ButtonFace.hpp"
#include "game/ui/theme/Layer.hpp"
#include "game/ui/theme/Type.hpp"

namespace game {

namespace place = engine::place;
using engine::Placement;

class ButtonUi;
class DialogUi;

// Measures that several screens share.
namespace metric {

inline constexpr float padding = 32;
inline constexpr float touch = 96;
inline constexpr float mainAction = 112;
inline constexpr float barHeight = 112;  // Of the bars along the top and the bottom of the screen.
inline constexpr float panelCut = 24;
inline constexpr float controlCut = 14;
inline constexpr float regionPanelWidth = 912;
inline constexpr float entranceSeconds = 0.28F;

}  // namespace metric

// An object in the hands of a screen builder. Each method adds one themed child and hands it back.
class Ui {
 public:
  Ui(engine::Object& object) : object(&object) {}

  operator engine::Object&() const { return *object; }
  engine::Object& operator*() const { return *object; }
  engine::Object* operator->() const { return object; }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object->Add<T>(std::forward<Args>(args)...);
  }

  template <class T>
  T& Service() const {
    return object->Tree().services.Get<T>();
  }
  Shared& Catalogue() const { return Service<Shared>(); }
  engine::Picture LoadPicture(std::string_view name) const;
  engine::Picture LoadIcon(std::string_view name) const;

  // Empty rectangles to build in.
  Ui Group(std::string name, const Placement& placement = place::Fill()) const;
  Ui OnLayer(std::string name, Layer layer) const;
  Ui OnGestureLayer(std::string name, Layer layer) const;  // Drags and pinches on it still move the map.

  // Surfaces, all of which stop touches: a cut panel with its shadow, the same in paper with its red margin,
  // a plain rectangle, and the darkness behind a dialog.
  Ui Panel(std::string name, const Placement& placement, Color color = palette::panel) const;
  Ui Paper(std::string name, const Placement& placement) const;
  Ui Plate(std::string name, const Placement& placement, Color color) const;
  Ui Scrim(std::string name) const;

  // Marks, which let touches through.
  engine::Graphic& Line(const Placement& placement, Color color = palette::line) const;
  engine::Image& Icon(std::string_view name, const Placement& placement, Color color = palette::cream) const;
  engine::Image& Illustration(engine::Picture picture, const Placement& placement = place::Fill()) const;

  // An empty text for a component to write in, and a translated one.
  engine::Text& Label(const Placement& placement, const Type& type) const;
  engine::Text& Term(std::string_view key, const Placement& placement, const Type& type) const;

  // Wrapped text that scrolls when it is longer than its box.
  engine::Text& Prose(const Placement& placement, const Type& type) const;

  ButtonUi Button(std::string name, const Placement& placement,
                  const ButtonStyle& style = button_style::normal) const;

  // A page over a scrim, hidden until it is made active.
  DialogUi Dialog(std::string name, core::Vec2 size = {1040, 560}) const;

  // Makes this object fade in, and slide in from `offset`, each time it is shown.
  void EntersFrom(core::Vec2 offset, float seconds = metric::entranceSeconds) const;

 private:
  engine::Object* object;
};

// A themed button being built.
class ButtonUi : public Ui {
 public:
  ButtonUi(Ui self, const ButtonStyle& style);

  engine::Button& button;
  ButtonFace& face;

  operator engine::Button&() const { return button; }

  // What stands on the face: an icon, a caption, the two side by side, or an icon over a small caption.
  ButtonUi WithIcon(std::string_view icon) const;
  ButtonUi WithCaption(std::string_view key, const Type& type = type::button) const;
  ButtonUi WithIconBeside(std::string_view icon, std::string_view key) const;
  ButtonUi WithIconOver(std::string_view icon, std::string_view key) const;

  ButtonUi OnTap(std::function<void()> action) const;

  template <class Target, class Base>
  ButtonUi OnTap(Target& target, void (Base::*method)()) const {
    target.Listen(button.clicked, method);
    return *this;
  }
};

// A dialog being built. The object itself is the scrim; its contents go on `page`.
class DialogUi : public Ui {
 public:
  DialogUi(Ui self, core::Vec2 size);

  Ui page;

  // The room between the heading and the buttons.
  Ui content;

  // With no key, the text is left for a component to write.
  engine::Text& Heading(std::string_view key = "") const;
  engine::Text& Body(std::string_view key = "") const;

  // At the foot of the page: the main action on the right, the way out on the left.
  ButtonUi PrimaryButton(std::string name, std::string_view key,
                         const ButtonStyle& style = button_style::main) const;
  ButtonUi SecondaryButton(std::string name, std::string_view key) const;

  // A side matter, to the right of the heading.
  ButtonUi CornerButton(std::string name, std::string_view key) const;
};

}  // namespace game
