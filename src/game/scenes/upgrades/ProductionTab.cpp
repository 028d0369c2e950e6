/*
 * Builds the page of production figures, one line for each limit, and runs a chain of upgrade
 * tiles out of the lines that are given files. A line is made first, its chain is hung on its
 * right edge, and then the caption and the figure or icon are added. The resulting labels and
 * images go to UpgradeStatsPanelUI in a single View. Tiles come from the shared plumbing, and
 * UpgradeSlotUI ties each to its data path and its taps.
 */
#include "game/scenes/upgrades/ProductionTab.hpp"

#include <initializer_list>

#include "game/content/UpgradeLibrary.hpp"
#include "game/scenes/upgrades/Plumbing.hpp"
#include "game/ui/hud/StarBar.hpp"
#include "game/ui/theme/HalfStars.hpp"
#include "game/ui/upgrades/UpgradeSlotUI.hpp"
#include "game/ui/upgrades/UpgradeStatsPanelUI.hpp"

namespace game {
namespace {

using SlotFiles = std::initializer_list<std::string_view>;

// Has to match the number of lines made in BuildProductionTab, since the page's height is 6 * 150
// = 900.
constexpr int statLines = 6;
constexpr float statLineHeight = 150;
constexpr float slotSize = 120;
constexpr float slotGap = 64;

// The gap before a slot turns to brass once that slot is bought.
void BuildSlot(Ui chain, std::string_view file, core::Vec2 centre) {
  const TileUi slot = BuildUpgradeTile(chain, centre, slotSize);
  // Measured from the tile's centre, this runs from -124 to -60, just the gap to its left. It
  // belongs to the owned marks, so it shows and hides with them.
  BuildPipe(slot.ownedMarks, {-slotSize / 2 - slotGap, 0}, {-slotSize / 2, 0}, palette::brass);
  const std::string path = std::string(UpgradeLibrary::upgradeDataPath).append("/").append(file);
  slot.self.Add<UpgradeSlotUI>(slot.tile, path).Listen(slot.button.clicked, &UpgradeSlotUI::OnSlotClicked);
  // The new tile is already among the children here, so the count is 1 for the first slot alone
  // and the later ones start inactive. Nothing but slots may be added to `chain`, or the first
  // would start hidden too.
  slot.self->SetActive(chain->Children().size() == 1);
}

void BuildChain(Ui line, SlotFiles files) {
  // Has no size, so that everything in it is measured from the middle of the line's right edge.
  const Ui outlet = line.Group("Outlet", place::Right(0, 0, 0, 0));
  const Ui pipes = outlet.Group("Pipes");
  const Ui sockets = outlet.Group("Sockets");
  const Ui chain = outlet.Group("Chain");
  // Starts half a tile behind the outlet, so that the first step of 184 puts the centre at 124 and
  // the tile's near side at 64, one gap out. The second centre is at 308.
  core::Vec2 centre{-slotSize / 2, 0};
  for (const std::string_view file : files) {
    centre.x += slotGap + slotSize;
    BuildSocket(sockets, centre);
    BuildSlot(chain, file, centre);
  }
  // Waits for the loop to find the last centre, yet stays beneath the sockets because its group
  // was made before theirs. Without files it would run backwards to -60, which is why
  // BuildStatLine skips empty lists.
  BuildPipe(pipes, {}, centre);
}

Ui BuildStatLine(Ui page, int index, SlotFiles files) {
  const Ui line =
      page.Group("Stat", place::TopEdge(static_cast<float>(index) * statLineHeight, statLineHeight));
  if (index > 0) {
    line.Line(place::TopEdge(0, 2), palette::rule);
  }
  if (files.size() > 0) {
    BuildChain(line, files);
  }
  return line;
}

engine::Text& BuildFigure(Ui line, std::string_view key) {
  line.Term(key, place::TopEdge(18, 40, 72, 16), type::strong.In(palette::ink));
  return line.Label(place::TopEdge(60, 76, 72, 16), type::title.In(palette::ink));
}

// Production is also drawn in the stars that the map measures it in.
Ui WithProductionStars(Ui line) {
  auto& stars =
      AddHalfStars(line, "Production Limit", place::TopRight(24, 78, 208, 40), palette::blood).Add<StarBar>();
  // The bar is set in halves: a limit of 3 becomes 6.
  stars.Watch(line.Catalogue().maxLabProduction, [&stars](float units) { stars.SetValue(2 * units); });
  return line;
}

engine::Image& BuildFeature(Ui line, std::string_view key, std::string_view icon) {
  // Disc and icon share a centre: 70 + 44 and 86 + 28 are both 114.
  line.Icon("disc", place::Left(70, 0, 88, 88), palette::ink);
  line.Term(key, place::Fill(176, 0, 16, 0), type::strong.In(palette::ink).Wrapped());
  return line.Icon(icon, place::Left(86, 0, 56, 56));
}

}  // namespace

void BuildProductionTab(Ui tab) {
  const Ui page = tab.Paper("Stats", place::Left(metric::padding, 0, 460, statLines * statLineHeight));
  int lines = 0;
  // Each call takes the next index, so the order of calls is the order on the page. The braces of
  // View guarantee evaluation from left to right, which arguments in parentheses would not.
  const auto line = [&](SlotFiles files) { return BuildStatLine(page, lines++, files); };
  page.Add<UpgradeStatsPanelUI>(UpgradeStatsPanelUI::View{
      BuildFigure(WithProductionStars(
                      line({"000_production_1", "001_production_2", "002_production_3", "003_production_4"})),
                  "UPGRADES_STAT_PRODUCTION"),
      BuildFigure(line({"004_routes_1", "005_routes_2", "006_routes_3", "007_routes_4"}),
                  "UPGRADES_STAT_ROUTES"),
      BuildFigure(line({"008_labs_1", "009_labs_2"}), "UPGRADES_STAT_LABS"),
      BuildFeature(line({"010_rerouting"}), "UPGRADES_STAT_REROUTING", "reroute"),
      BuildFeature(line({"011_sea"}), "UPGRADES_STAT_SEA", "anchor"),
      BuildFigure(line({}), "UPGRADES_STAT_LOCAL"),
  });
}

}  // namespace game
