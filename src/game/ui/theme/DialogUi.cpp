/*
 * Lays out a dialog as a sheet of paper with a heading, contents and a foot for two buttons. The
 * constructor makes the page and its contents area and leaves the dialog hidden; the other methods
 * fill them in.
 */
#include "game/ui/theme/Shapes.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {
namespace {

constexpr float pageLeft = 80;
constexpr float pageRight = 48;
constexpr float headingHeight = 120;
// The main button with padding above and below it, kept free of contents.
constexpr float footHeight = metric::mainAction + 2 * metric::padding;

// Two equal buttons share the width between the margins, less one padding that parts them. On a
// page 920 wide, that is 792 less the padding, halved.
float FootButtonWidth(Ui page) {
  return (page->placement.size.x - pageLeft - pageRight - metric::padding) / 2;
}

}  // namespace

DialogUi::DialogUi(Ui self, core::Vec2 size)
    : Ui(self),
      page(Paper("Page", place::Center(0, 0, size.x, size.y))),
      content(page.Group("Contents", place::Fill(pageLeft, headingHeight + 24, pageRight, footHeight))) {
  // The rule ends at the heading's foot, from 112 to 120, and the contents start 24 below it.
  page.Group("Heading Rule", place::TopEdge(headingHeight - 8, 8)).Add<DoubleRule>(palette::red);
  page.EntersFrom({0, -60});
  self->SetActive(false);
}

engine::Text& DialogUi::Heading(std::string_view key) const {
  return page.Term(key, place::TopEdge(8, headingHeight - 16, pageLeft, pageRight),
                   type::title.In(palette::ink));
}

engine::Text& DialogUi::Body(std::string_view key) const {
  engine::Text& text = content.Prose(place::Fill(), type::body.In(palette::ink));
  // With an empty key no term is set, and the caller can write the text through the returned
  // reference.
  if (!key.empty()) {
    text.SetTerm(std::string(key));
  }
  return text;
}

ButtonUi DialogUi::PrimaryButton(std::string name, std::string_view key, const ButtonStyle& style) const {
  const Placement foot =
      place::BottomRight(pageRight, metric::padding, FootButtonWidth(page), metric::mainAction);
  return page.Button(std::move(name), foot, style).WithCaption(key, type::action);
}

ButtonUi DialogUi::SecondaryButton(std::string name, std::string_view key) const {
  const Placement foot =
      place::BottomLeft(pageLeft, metric::padding, FootButtonWidth(page), metric::mainAction);
  return page.Button(std::move(name), foot, button_style::dark).WithCaption(key, type::action);
}

ButtonUi DialogUi::CornerButton(std::string name, std::string_view key) const {
  return page.Button(std::move(name), place::TopRight(pageRight, 16, 400, 84), button_style::onPaper)
      .WithCaption(key, type::label);
}

}  // namespace game
