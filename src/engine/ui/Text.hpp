#pragma once

#include <optional>

#include "engine/services/Terms.hpp"
#include "engine/ui/Element.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine {

// UTF-8 text set in its object's rectangle.
class Text final : public Graphic {
 public:
  Text(Object& owner, const TextStyle& style) : Graphic(owner), style(style) {}

  const std::string& Value() const { return text; }
  void Set(std::string_view value);

  // Shows the translation of `key`, now and after every change of language, until the next Set.
  void SetTerm(std::string key);

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);

  // As set in the rectangle the object has now.
  const TextLayout& Layout() { return LayoutIn(Owner().Size()); }

  // The room the text wants at its full size: on one line, or wrapped to the object's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  void Draw(Painter& painter) override;

 private:
  void OnCreate() override;
  void Show(std::string_view value);
  const TextLayout& LayoutIn(Vec2 box);

  FontMetrics& metrics = Service<FontMetrics>();
  Terms& terms = Service<Terms>();
  TextStyle style;
  std::string text;
  std::string term;
  TextLayout layout;
  std::optional<Vec2> layoutBox;
};

}  // namespace engine
