/*
 * Builds the trait tracks and the page that describes the selected trait. Each personality gets a
 * row with its coin, its name and a track of eight nodes, all in its own colour. A node is a
 * button with stacked shapes and icons, which TraitNode receives as a View, and a TraitSliderUI is
 * added to each finished track. The description panel comes last because it needs an existing node
 * to begin with.
 */
#include "game/scenes/upgrades/TraitTracks.hpp"

#include <fmt/format.h>

#include "game/ui/theme/Shapes.hpp"
#include "game/ui/traits/TraitPanelUI.hpp"
#include "game/ui/traits/TraitSliderUI.hpp"

namespace game {
namespace {

constexpr int traitsPerTrack = 8;
constexpr float traitWidth = 124;
// Leaves 9 between nodes; the eighth starts at 7 * 133 = 931 and ends at 1055.
constexpr float traitStep = 133;
constexpr float trackHeight = 116;
constexpr float trackStep = 126;
constexpr float traitCut = metric::controlCut;
constexpr float thresholdHeight = 32;

void BuildTraitNode(Ui track, const PersonalityLook& look, int index) {
  const Ui node = track.Group(fmt::format("{} Trait {}", look.name, index + 1),
                              place::LeftEdge(static_cast<float>(index) * traitStep, traitWidth));
  auto& button = node.Add<engine::Button>();
  node.Add<CutShape>(palette::ink, traitCut).blocksTouches = true;

  // Stops 32 short of the node's foot, where the ink shape stays visible behind the threshold
  // label.
  const Ui face = node.Group("Face", place::Fill(0, 0, 0, thresholdHeight));
  face.Add<CutShape>(palette::raised, traitCut);
  // The layers rise from the raised face through the masked colour and the pale icon to the ink
  // icon. TraitNode is handed the mask, the colour and the ink icon, but not the pale one, which
  // is left as built here.
  const Ui mask = face.Group("Mask");
  mask.Add<engine::Mask>();
  const Ui colour = mask.Group("Colour");
  colour.Add<CutShape>(look.color, traitCut);

  // Icon names count from 0 and object names from 1, so the first node, \"Trait 1\", uses the icon
  // ending in _0.
  const std::string icon = fmt::format("trait_{}_{}", look.emblem, index);
  const Placement iconPlace = place::Center(0, 0, 68, 68);
  face.Icon(icon, iconPlace, palette::cream.WithAlpha(0.6F));
  auto& earnedIcon = face.Icon(icon, iconPlace, palette::ink);
  auto& threshold =
      node.Label(place::BottomEdge(0, thresholdHeight), type::smallLabel.In(look.color).Centered());

  // Reaches 5 beyond the node on each side, which still keeps it clear of the next node, 9 away.
  const Ui rim = node.Group("Selection", place::Fill(-5));
  rim.Add<CutShape>(palette::cream, traitCut + 3).rimWidth = 5;

  node.Add<TraitNode>(TraitNode::View{mask, colour, earnedIcon, threshold, rim})
      .Listen(button.clicked, &TraitNode::SelectTrait);
}

void BuildTraitTrack(Ui row, Personality personality) {
  const PersonalityLook& look = LookOf(personality);
  row.Icon(look.coin, place::TopLeft(40, 6, 72, 72), palette::white);
  row.Term(look.term, place::BottomLeft(4, 0, 144, thresholdHeight),
           type::smallLabel.In(look.color).Centered());
  const Ui track = row.Group(fmt::format("{} Track", look.name), place::Fill(160, 0, 0, 0));
  for (int index = 0; index < traitsPerTrack; ++index) {
    BuildTraitNode(track, look, index);
  }
  track.Add<TraitSliderUI>(personality);
}

void BuildTraitPanel(Ui page, TraitNode& first) {
  const Ui photograph = page.Group("Photograph", place::TopLeft(72, 28, 208, 160));
  auto& picture = photograph.Illustration({});
  auto& icon = photograph.Icon("", place::Center(0, 0, 92, 92), palette::ink);
  auto& title = page.Label(place::TopEdge(28, 160, 304, 24), type::button.In(palette::ink).Wrapped());
  auto& desc = page.Prose(place::Fill(72, 204, 16, 20), type::body.In(palette::ink).FromTop());

  auto& panel = page.Add<TraitPanelUI>(TraitPanelUI::View{title, desc, icon, picture}, first);
  // The fields are named by kind of trait and the pictures by personality: logistic goes with
  // mobster, influence with schemer and authority with subterfuge.
  panel.descriptionPanelLogisticTraitSprite = page.LoadPicture("Pictures/trait_panel_mobster");
  panel.descriptionPanelInfluenceTraitSprite = page.LoadPicture("Pictures/trait_panel_schemer");
  panel.descriptionPanelAuthorityTraitSprite = page.LoadPicture("Pictures/trait_panel_subterfuge");
}

}  // namespace

void BuildTraitTracks(Ui board, Ui page) {
  float top = 0;
  for (const Personality personality : allPersonalities) {
    BuildTraitTrack(board.Group("Track", place::TopEdge(top, trackHeight)), personality);
    top += trackStep;
  }
  // front() needs a list that is not empty, so the tracks have to be built before this. The panel
  // receives the node by reference.
  BuildTraitPanel(page, *board->GetAllBelow<TraitNode>().front());
}

}  // namespace game
