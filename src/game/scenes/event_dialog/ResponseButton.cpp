/*
 * Turns a plain button into an event response with a description, a row of effect tiles, a prompt
 * to confirm and a notice of refusal. The builders only lay these parts out, and EventOptionUI
 * receives them all in its view. The three texts share ResponseTextPlace, which keeps them clear
 * of the tiles.
 */
#include "game/scenes/event_dialog/ResponseButton.hpp"

#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr int effectTileCount = 4;
constexpr float effectTileStep = 72;
constexpr float effectTileMargin = 14;

// The right inset is 14 + 4 * 72 + 4 = 306, just past the last tile, and it follows the tile
// constants. The indent moves the left edge alone.
Placement ResponseTextPlace(float indent = 0) {
  return place::Fill(28 + indent, 4, effectTileMargin + effectTileCount * effectTileStep + 4, 4);
}

EffectIcon BuildEffectTile(Ui face, float right) {
  const Ui tile = face.Group("Effect", place::Right(right, 0, 66, 96));
  tile.Add<CutShape>(palette::ink, 8.0F);
  engine::Image& picture = tile.Icon("", place::Top(0, 8, 50, 50));
  engine::Text& sign = tile.Label(place::Bottom(0, -17, 66, 72), type::title.Centered());

  // Inside the response's face, which clips, and ringed in ink to stand apart from the icon below.
  const Ui badge = tile.Group("Passive", place::TopRight(-4, 0, 36, 36));
  // Three nested layers: an ink disc of 36, a cream one of 30 that leaves a ring 3 wide, and the
  // icon at 22.
  badge.Icon("disc", place::Fill(), palette::ink);
  badge.Icon("disc", place::Fill(3), palette::cream);
  badge.Icon("effect_passive", place::Fill(7), palette::ink);
  return {tile, picture, sign, badge};
}

std::vector<EffectIcon> BuildEffectTiles(Ui face) {
  std::vector<EffectIcon> tiles;
  tiles.reserve(effectTileCount);
  for (int tile = 0; tile < effectTileCount; ++tile) {
    // Counted from the right edge, so the first tile is the rightmost. They start at 14, 86, 158
    // and 230, with 6 between them, and the last ends at 296.
    tiles.push_back(BuildEffectTile(face, effectTileMargin + static_cast<float>(tile) * effectTileStep));
  }
  return tiles;
}

Ui BuildResponseSelection(Ui button) {
  constexpr float rimWidth = 6;
  const Ui selection = button.Group("Selection");
  // The inset is -5, so the rim reaches 5 beyond the button and overlaps it by 1. It hangs from
  // the button because the face would clip it.
  selection.Group("Rim", place::Fill(1 - rimWidth)).Add<CutShape>(palette::cream, 16.0F).rimWidth = rimWidth;
  selection.Term("EVENT_TAP_CONFIRM", ResponseTextPlace(), type::button.In(palette::ink));
  return selection;
}

Ui BuildResponseRefusal(Ui face) {
  const Ui refusal = face.Group("Refusal");
  refusal.Icon("lock", place::Left(28, 0, 44, 44));
  // An indent of 56 starts the text at 84, which is 12 past the lock.
  refusal.Term("EVENT_MISSING_TOKENS", ResponseTextPlace(56), type::strong.Wrapped());
  return refusal;
}

}  // namespace

EventOptionUI& BuildResponseButton(const ButtonUi& button) {
  const Ui face = button.face.Content();
  return button.Add<EventOptionUI>(EventOptionUI::View{
      .button = button,
      .background = button.face,
      .optionDesc = face.Label(ResponseTextPlace(), type::strong.Wrapped().Spaced(38)),
      .selection = BuildResponseSelection(*button),
      .refusal = BuildResponseRefusal(face),
      .effectIcons = BuildEffectTiles(face),
  });
}

}  // namespace game
