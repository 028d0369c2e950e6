#pragma once

#include <vector>

#include "engine/ui/Control.hpp"
#include "engine/ui/Element.hpp"
#include "game/ui/theme/Palette.hpp"

namespace game {

struct ButtonStyle {
  Color face;
  Color content;
  Color selectedFace = palette::cream;
  Color selectedContent = palette::ink;
  Color disabledFace = face;
  Color disabledContent = content;
  float disabledAlpha = 0.4F;
};

namespace button_style {

inline constexpr ButtonStyle normal{palette::raised, palette::cream};
// Faded brass turns to mud, so it goes grey instead.
inline constexpr ButtonStyle main{.face = palette::brass,
                                  .content = palette::ink,
                                  .disabledFace = palette::line,
                                  .disabledContent = palette::cream,
                                  .disabledAlpha = 0.5F};
inline constexpr ButtonStyle dark{palette::panel, palette::cream};
inline constexpr ButtonStyle destructive{palette::panel, palette::debt};
inline constexpr ButtonStyle irreversible{palette::blood, palette::cream};
inline constexpr ButtonStyle onPaper{palette::darkPaper, palette::ink};
inline constexpr ButtonStyle destructiveOnPaper{palette::darkPaper, palette::blood};

}  // namespace button_style

// The look of a button: a cut face on a darker lip, onto which it sinks when pressed.
class ButtonFace final : public engine::Graphic {
 public:
  // The owner carries the button.
  ButtonFace(engine::Object& owner, const ButtonStyle& style);

  // Where the icon and caption go; it sinks with the face.
  engine::Object& Content() const { return content; }

  // Keeps `graphic` in the style's content colour.
  void Tint(engine::Graphic& graphic);
  void SetStyle(const ButtonStyle& value);

  void Draw(engine::Painter& painter) override;

 private:
  void OnCreate() override;
  void Update() override;
  void Refresh();

  engine::Button& button;
  engine::CanvasGroup& group;
  engine::Object& content;
  std::vector<engine::Graphic*> tinted;
  ButtonStyle style;
  float sunk = 0;
};

}  // namespace game
