#pragma once

#include <string>

#include "engine/ui/Control.hpp"
#include "engine/ui/Image.hpp"
#include "game/content/Upgrade.hpp"
#include "game/state/Shared.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// The look of an upgrade in a chain or a grid: dark while it is on offer, lit in brass once it is owned, and
// glowing while it is the selected one.
class UpgradeTile final : public engine::Graphic {
 public:
  // `ownedMarks` is shown while the upgrade is owned.
  UpgradeTile(engine::Object& owner, const engine::Button& button, engine::Image& icon,
              engine::Object& ownedMarks);

  // Takes the icon that the record names and lends it to the record. The tile is named after the record's
  // file, without the number that orders the files.
  void Bind(Upgrade& shown);
  const Upgrade* BoundUpgrade() const { return upgrade; }
  void ShowOwned(bool value);
  bool ShowsOwned() const { return ownedMarks.IsActive(); }

  void Draw(engine::Painter& painter) override;

 private:
  UpgradeVariable& selectedUpgrade = Service<Shared>().selectedUpgrade;
  engine::Picture glow = Ui(Owner()).LoadIcon("glow");

  const engine::Button& button;
  engine::Image& icon;
  engine::Object& ownedMarks;
  Ref<Upgrade> upgrade;
};

}  // namespace game
