/*
 * Declares a panel that follows the selection which trait nodes write, and that makes the first
 * selection itself through a given starting node.
 */
#pragma once

#include "game/ui/traits/TraitNode.hpp"

namespace game {

// Describes the selected trait, under a picture in the colours of its track.
class TraitPanelUI final : public GameComponent {
 public:
  struct View {
    engine::Text& titleText;
    engine::Text& descText;
    engine::Image& traitIcon;
    engine::Image& traitDescriptionPanel;
  };

  TraitPanelUI(Object& owner, const View& view, TraitNode& startingSelectedTrait)
      : GameComponent(owner), view(view), startingSelectedTrait(startingSelectedTrait) {}

  // The owner of the panel must set these three before a trait is shown, as `PictureOf` returns
  // them unchecked.
  engine::Picture descriptionPanelLogisticTraitSprite;   // Mobster.
  engine::Picture descriptionPanelInfluenceTraitSprite;  // Schemer.
  engine::Picture descriptionPanelAuthorityTraitSprite;  // Subterfuge.

  void UpdateUI(const ChairmanTrait* trait);
  void Localize();

 private:
  void OnStart() override;

  engine::Picture PictureOf(Upgrade::CostType track) const;

  ChairmanTraitVariable& selectedTrait = shared.selectedTrait;

  View view;
  // Must have been given its trait before `OnStart`, or it selects null.
  TraitNode& startingSelectedTrait;
};

}  // namespace game
