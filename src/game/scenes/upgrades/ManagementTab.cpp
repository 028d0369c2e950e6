/*
 * Lays out the management page as a centred desk of two boards and a paper page, with a card at
 * the far right. The upper board goes to the trait tracks, whose selected trait is described on
 * the page below. The lower board holds an upgrade grid that is given a folder and a function for
 * making tiles, while the pipes and sockets under it come from a fixed table of columns. Both ask
 * the same grid for positions, so the grid is configured before a column is drawn.
 */
#include "game/scenes/upgrades/ManagementTab.hpp"

#include <array>

#include "game/scenes/upgrades/Plumbing.hpp"
#include "game/scenes/upgrades/TraitTracks.hpp"
#include "game/scenes/upgrades/UpgradeDetails.hpp"
#include "game/ui/upgrades/ManagementUpgradesPanelUI.hpp"
#include "game/ui/upgrades/UpgradeGrid.hpp"
#include "game/ui/upgrades/UpgradeNode.hpp"

namespace game {
namespace {

// The columns stand two cells apart, so that each is bought from the bottom up by itself.
struct ConductColumn {
  int x;
  Personality payer;
  std::string_view term;
};

constexpr std::array<ConductColumn, 3> conductColumns{{
    {0, Personality::MOBSTER, "UPGRADES_COLUMN_LAB_REFUND"},
    {2, Personality::SCHEMER, "UPGRADES_COLUMN_LOCAL"},
    {4, Personality::SUBTERFUGE, "UPGRADES_COLUMN_ROUTE_REFUND"},
}};
// Tiers count from 0 at the foot, so three of them give sockets at 0, 1 and 2, and the pipe ends
// at tier 2.
constexpr int conductTiers = 3;

// Returns the room under the heading.
Ui BuildBoard(Ui parent, std::string name, const Placement& placement, std::string_view heading,
              std::string_view hint) {
  const Ui board = parent.Panel(std::move(name), placement, palette::panel.WithAlpha(0.92F));
  // Heading and hint share this strip, one at each end. It ends at 8 + 52 = 60, and the content
  // returned below starts at 66.
  const Placement headline = place::TopEdge(8, 52, metric::padding, 24);
  board.Term(heading, headline, type::button);
  board.Term(hint, headline, type::line.In(palette::dim).RightAligned());
  return board.Group("Content", place::Fill(16, 66, 16, 16));
}

Object& BuildGridNode(Object& grid) {
  const TileUi cell = BuildUpgradeTile(grid, {}, metric::touch);
  cell.self.Add<UpgradeNode>(cell.tile).Listen(cell.button.clicked, &UpgradeNode::SelectUpgrade);
  return cell.self;
}

// The pipe goes in before the sockets so that they sit on top of it. Its colour and the label's
// are those of the personality that pays.
void BuildConductColumn(Ui behind, const UpgradeGrid& grid, const ConductColumn& column) {
  const Color color = LookOf(column.payer).color;
  const Vec2 foot = grid.CoordinatesToGridPos({column.x, 0});
  BuildPipe(behind, foot, grid.CoordinatesToGridPos({column.x, conductTiers - 1}), color);
  for (int tier = 0; tier < conductTiers; ++tier) {
    BuildSocket(behind, grid.CoordinatesToGridPos({column.x, tier}));
  }
  behind.Term(column.term, place::Center(foot.x, foot.y - 76, 192, 32),
              type::smallLabel.In(color).Centered());
}

void BuildConductGrid(Ui board) {
  // Pipes and grid are siblings under one origin, so a position from the grid also holds for the
  // pipes. The pipes come first to lie behind the tiles.
  const Ui origin = board.Group("Origin", place::Bottom(-200, 88, 0, 0));
  const Ui behind = origin.Group("Pipes");
  auto& grid = origin.Group("Grid").Add<UpgradeGrid>();
  grid.upgradeFolderPath = "Production\\Conduct";
  grid.gridShape = UpgradeGrid::GridShape::SQUARE;
  grid.cellSize = {82, 96};
  grid.padding = 18;
  grid.upgradePrefab = BuildGridNode;
  for (const ConductColumn& column : conductColumns) {
    BuildConductColumn(behind, grid, column);
  }
}

void BuildChairmanCard(Ui card) {
  const Ui frame = card.Group("Portrait", place::TopEdge(24, 480, 24, 24));
  frame.Illustration(card.LoadPicture("Pictures/slats"));
  // The portrait takes the lower 422 of the frame's 480, leaving 58 of the slats bare above it. It
  // starts without a picture, and ManagementUpgradesPanelUI receives it together with the name
  // label.
  auto& portrait = frame.Illustration({}, place::BottomEdge(0, 422));
  auto& name = card.Label(place::BottomEdge(64, 72, 24, 24), type::action.In(palette::ink).Centered());
  card.Term("UPGRADES_CHAIRMAN", place::BottomEdge(24, 40, 24, 24),
            type::aside.In(palette::fadedInk).Centered());
  card.Add<ManagementUpgradesPanelUI>(portrait, name);
}

}  // namespace

void BuildManagementTab(Ui tab) {
  const Ui beside =
      tab.Group("Beside Details", place::Fill(0, 0, upgradeDetailsWidth + upgradeDetailsTabWidth, 0));
  // The pieces leave gaps of 20: 452 + 460 of the 932 in height, and 624 + 612 of the 1256 in
  // width. A change to one board has to be balanced by its neighbour.
  const Ui desk = beside.Group("Desk", place::Center(8, 0, 1256, 932));
  const Ui traits =
      BuildBoard(desk, "Traits", place::TopEdge(0, 452), "UPGRADES_TRAITS", "UPGRADES_TRAITS_HINT");
  BuildTraitTracks(traits, desk.Paper("Trait Page", place::BottomRight(0, 0, 612, 460)));
  BuildConductGrid(BuildBoard(desk, "Conduct", place::BottomLeft(0, 0, 624, 460), "UPGRADES_CONDUCT",
                              "UPGRADES_CONDUCT_HINT"));
  // Hangs from the tab itself, not from the area beside the details. Its inset of 112 equals the
  // width of the details handle, which still stands at the screen's edge when the panel is away.
  BuildChairmanCard(tab.Panel("Chairman's Card", place::Right(112, 0, 400, 656), palette::paper));
}

}  // namespace game
