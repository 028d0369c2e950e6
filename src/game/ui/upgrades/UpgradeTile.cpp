/*
 * Paints an upgrade's tile and shows its state by colour. Bind links the tile to an upgrade and
 * settles the icon for both, and ShowOwned sets the colours that Draw uses later. Selection is not
 * stored here: each Draw compares the shared selection with the bound upgrade.
 */
#include "game/ui/upgrades/UpgradeTile.hpp"

#include "engine/scene/Object.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float tileCut = 18;
constexpr float offerRim = 4;
constexpr float selectedRim = 8;
constexpr float glowReach = 70;
constexpr float glowAlpha = 0.55F;
constexpr float pressedInset = 4;
constexpr core::Vec2 tileShadow{6, -8};

std::string UnnumberedName(const core::Path& file) {
  const std::string stem = file.stem().string();
  // Drops everything up to the first underscore, so "03_Labs" gives "Labs". Without an underscore,
  // npos + 1 wraps round to 0 and the whole stem is kept.
  return stem.substr(stem.find('_') + 1);
}

}  // namespace

UpgradeTile::UpgradeTile(engine::Object& owner, const engine::Button& button, engine::Image& icon,
                         engine::Object& ownedMarks)
    : Graphic(owner), button(button), icon(icon), ownedMarks(ownedMarks) {
  blocksTouches = true;
  ShowOwned(false);
}

void UpgradeTile::Bind(Upgrade& shown) {
  upgrade = &shown;
  Owner().name = UnnumberedName(shown.textAssetPath);
  if (!shown.img_path.empty()) {
    icon.picture = Ui(Owner()).LoadIcon(shown.img_path);
  }
  // This also runs when the path is empty, and the upgrade then gets the picture the icon already
  // had.
  shown.img = icon.picture;
}

void UpgradeTile::ShowOwned(bool value) {
  ownedMarks.SetActive(value);
  color = value ? palette::brass : palette::raised;
  icon.color = value ? palette::ink : palette::cream;
}

void UpgradeTile::Draw(engine::Painter& painter) {
  const core::Rect face = painter.Bounds().Inset(button.IsPressed() ? pressedInset : 0);
  if (upgrade && selectedUpgrade.Value() == upgrade) {
    painter.DrawPicture(glow, face.Inset(-glowReach), palette::cream.WithAlpha(glowAlpha));
    // The order is back to front: the face covers the middle of this larger cream shape and leaves
    // a border of selectedRim around it.
    PaintCutRect(painter, face.Inset(-selectedRim), tileCut + selectedRim / 2, palette::cream);
    PaintCutRect(painter, face, tileCut, color);
    PaintCutRim(painter, face, tileCut, offerRim, palette::ink);
    return;
  }
  PaintCutRect(painter, {face.min + tileShadow, face.max + tileShadow}, tileCut, palette::shadow);
  PaintCutRect(painter, face, tileCut, color);
  if (!ShowsOwned()) {
    PaintCutRim(painter, face, tileCut, offerRim, palette::cream);
  }
}

}  // namespace game
