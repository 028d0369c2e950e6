/*
 * Draws a button as a face above a darker lip and moves the face as the button is pressed. Update
 * carries the sinking, while Refresh recolours the face and the tinted graphics when the button's
 * state or style changes.
 */
#include "game/ui/theme/ButtonFace.hpp"

#include "game/ui/theme/Shapes.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {
namespace {

constexpr float buttonCut = metric::controlCut;
constexpr float lipHeight = 7;
constexpr float lipBrightness = 0.68F;
constexpr float pressSeconds = 0.06F;

}  // namespace

ButtonFace::ButtonFace(engine::Object& owner, const ButtonStyle& style)
    : Graphic(owner),
      button(*owner.Get<engine::Button>()),
      group(owner.Add<engine::CanvasGroup>()),
      content(owner.AddChild("Face", engine::place::Fill(0, 0, 0, lipHeight))),
      style(style) {
  blocksTouches = true;
}

// The pointer is kept for each later Refresh, so the graphic must last as long as the face.
void ButtonFace::Tint(engine::Graphic& graphic) {
  tinted.push_back(&graphic);
  Refresh();
}

void ButtonFace::SetStyle(const ButtonStyle& value) {
  style = value;
  Refresh();
}

// Foot and top sink together, so the face keeps its height. At rest it stands 7 above the bottom;
// fully sunk it reaches the bottom and covers the lip.
void ButtonFace::Draw(engine::Painter& painter) {
  const auto [min, max] = painter.Bounds();
  const float faceFoot = min.y + lipHeight - sunk;
  const float cutStart = max.x - buttonCut;
  const Color lip = color.Shaded(lipBrightness);
  painter.FillRect({min, {cutStart, faceFoot}}, lip);
  painter.FillPolygon(
      {{cutStart, min.y}, {max.x, min.y + buttonCut}, {max.x, faceFoot + buttonCut}, {cutStart, faceFoot}},
      lip);
  PaintCutRect(painter, {{min.x, faceFoot}, {max.x, max.y - sunk}}, buttonCut, color);
}

void ButtonFace::OnCreate() {
  Listen(button.stateChanged, &ButtonFace::Refresh);
  Refresh();
}

void ButtonFace::Update() {
  // The whole travel of 7 takes 0.06 seconds, so a frame of 0.03 moves it 3.5.
  sunk = core::MoveTowards(sunk, button.IsPressed() ? lipHeight : 0,
                           lipHeight * Time().RealDelta() / pressSeconds);
  // The content is centred on the face, from 3.5 at rest to -3.5 when sunk.
  content.placement.position.y = lipHeight / 2 - sunk;
}

void ButtonFace::Refresh() {
  const bool enabled = button.IsInteractable();
  const Color face = enabled ? style.face : style.disabledFace;
  const Color marks = enabled ? style.content : style.disabledContent;
  group.alpha = enabled ? 1 : style.disabledAlpha;
  // Selection outranks the disabled colours, but a disabled button still fades.
  color = button.IsSelected() ? style.selectedFace : face;
  for (engine::Graphic* graphic : tinted) {
    graphic->color = button.IsSelected() ? style.selectedContent : marks;
  }
}

}  // namespace game
