/*
 * Builds themed interface pieces by adding a named child object and putting engine or theme
 * components on it. Larger pieces are made from smaller ones: paper is a panel with a margin, a
 * scrim is a plate, and prose is a label inside a scroll view. Nearly all of them start in
 * `Group`, which adds the child. Methods return either a `Ui` to build further in or the component
 * that the caller will fill.
 */
#include "game/ui/theme/Ui.hpp"

#include "game/ui/theme/Entrance.hpp"
#include "game/ui/theme/ScrollingText.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {

engine::Picture Ui::LoadPicture(std::string_view name) const {
  return Service<engine::Resources>().LoadPicture(name);
}

engine::Picture Ui::LoadIcon(std::string_view name) const {
  return LoadPicture(std::string("Icons/").append(name));
}

Ui Ui::Group(std::string name, const Placement& placement) const {
  return object->AddChild(std::move(name), placement);
}

// The layer's number becomes the canvas's order, so the values of `Layer` matter here and not only
// their names.
Ui Ui::OnLayer(std::string name, Layer layer) const {
  const Ui group = Group(std::move(name));
  group.Add<engine::Canvas>(static_cast<int>(layer));
  return group;
}

Ui Ui::OnGestureLayer(std::string name, Layer layer) const {
  const Ui group = OnLayer(std::move(name), layer);
  // The canvas is there to be found because `OnLayer` has just added it.
  group->Get<engine::Canvas>()->passesGestures = true;
  return group;
}

Ui Ui::Panel(std::string name, const Placement& placement, Color color) const {
  const Ui panel = Group(std::move(name), placement);
  auto& shape = panel.Add<CutShape>(color, metric::panelCut);
  shape.castsShadow = true;
  // Set on the panel's own shape, so the margin that `Paper` adds needs no blocking of its own.
  shape.blocksTouches = true;
  return panel;
}

Ui Ui::Paper(std::string name, const Placement& placement) const {
  const Ui page = Panel(std::move(name), placement, palette::paper);
  // The strip is a child of the page, and `DoubleRule` draws a line down each of its long sides.
  page.Group("Margin", place::LeftEdge(40, 8)).Add<DoubleRule>(palette::red);
  return page;
}

Ui Ui::Plate(std::string name, const Placement& placement, Color color) const {
  const Ui plate = Group(std::move(name), placement);
  plate.Add<engine::Fill>(color).blocksTouches = true;
  return plate;
}

Ui Ui::Scrim(std::string name) const {
  return Plate(std::move(name), place::Fill(), palette::scrim);
}

engine::Graphic& Ui::Line(const Placement& placement, Color color) const {
  return Group("Line", placement).Add<engine::Fill>(color);
}

engine::Image& Ui::Icon(std::string_view name, const Placement& placement, Color color) const {
  auto& image =
      Group("Icon", placement).Add<engine::Image>(name.empty() ? engine::Picture() : LoadIcon(name));
  image.color = color;
  return image;
}

engine::Image& Ui::Illustration(engine::Picture picture, const Placement& placement) const {
  auto& image = Group("Illustration", placement).Add<engine::Image>(picture);
  image.fit = engine::Image::Fit::Cover;
  return image;
}

engine::Text& Ui::Label(const Placement& placement, const Type& type) const {
  const engine::Font font = Service<engine::Resources>().LoadFont(std::string("Fonts/").append(type.font));
  // The values go in by position, so their order must follow the fields of `TextStyle`.
  const engine::TextStyle style{font,       type.size,   type.minSize, {type.alignX, type.alignY},
                                type.wraps, type.leading};
  auto& text = Group("Label", placement).Add<engine::Text>(style);
  text.color = type.color;
  return text;
}

engine::Text& Ui::Term(std::string_view key, const Placement& placement, const Type& type) const {
  engine::Text& text = Label(placement, type);
  // Without a key no term is set, and the text is left for the caller to write.
  if (!key.empty()) {
    text.SetTerm(std::string(key));
  }
  return text;
}

engine::Text& Ui::Prose(const Placement& placement, const Type& type) const {
  const Ui window = Group("Prose", placement);
  auto& view = window.Add<engine::ScrollView>();
  engine::Text& text =
      Ui(view.Content()).Label(place::Fill(0, 0, ScrollingText::thumbRoom, 0), type.Wrapped());
  // The caller may write the returned text at a later time: `ScrollingText` compares its value on
  // each update and measures again after a change. The thumb takes the text's colour at 0.45
  // alpha.
  window.Add<ScrollingText>(view, text).color = type.color.WithAlpha(0.45F);
  return text;
}

ButtonUi Ui::Button(std::string name, const Placement& placement, const ButtonStyle& style) const {
  return {Group(std::move(name), placement), style};
}

DialogUi Ui::Dialog(std::string name, core::Vec2 size) const {
  return {Scrim(std::move(name)), size};
}

void Ui::EntersFrom(core::Vec2 offset, float seconds) const {
  Add<Entrance>(offset, seconds);
}

}  // namespace game
