/*
 * Checks the game's content and reports each finding as a logged error, so that one run can show
 * many. CheckContent loads the event, trait and upgrade libraries, stops if that logged an error,
 * and otherwise runs the checks on the loaded content, on the upgrade records and on the
 * translations. A wrong folder is the exception: it throws before anything is loaded.
 */
#include "content/check/CheckContent.hpp"

#include <algorithm>

#include "content/ErrorWatch.hpp"
#include "content/check/EventChecks.hpp"
#include "content/check/KeyUses.hpp"
#include "content/check/NameChecks.hpp"
#include "content/check/TranslationChecks.hpp"
#include "core/Error.hpp"
#include "game/content/EventLibrary.hpp"
#include "game/content/LoadRecords.hpp"
#include "game/content/TraitLibrary.hpp"
#include "game/content/UpgradeLibrary.hpp"

namespace tools {
namespace {

// Keeps the libraries loaded while it lives.
struct LoadedLibraries {
  explicit LoadedLibraries(const engine::Resources& resources) {
    game::EventLibrary::Load(resources);
    game::TraitLibrary::Load(resources);
    game::UpgradeLibrary::Load(resources);
  }
  // The libraries are class-wide, so the destructor of a copy would clear them while the first
  // holder still needs them.
  LoadedLibraries(const LoadedLibraries&) = delete;
  LoadedLibraries& operator=(const LoadedLibraries&) = delete;

  ~LoadedLibraries() {
    game::EventLibrary::Clear();
    game::TraitLibrary::Clear();
    game::UpgradeLibrary::Clear();
  }
};

// A game starts without tokens, and only a change of tokens brings a trait's effects.
void CheckThresholds(std::span<const game::ChairmanTrait> track) {
  float previous = 0;
  for (const game::ChairmanTrait& trait : track) {
    if (trait.requiredTokens <= previous) {
      core::LogError("{}: its threshold must be above {}", trait.textAssetPath, previous);
    }
    // This moves on even after an error, so each threshold is compared with its direct neighbour.
    // Thresholds 5, 3 and 4 bring one error, for the 3; the 4 passes.
    previous = trait.requiredTokens;
  }
}

void CheckRefundsAreLeftToTheGrid(std::span<const game::ChairmanTrait> track) {
  using Effect = game::ChairmanTraitEffect;
  for (const game::ChairmanTrait& trait : track) {
    if (std::ranges::count(trait.effects, Effect::Parameter::BUILDING_REFUND_MULT, &Effect::parameter) > 0) {
      core::LogError("{}: a trait must not use BUILDING_REFUND_MULT, which the upgrade grid would overwrite",
                     trait.textAssetPath);
    }
  }
}

void CheckTraits() {
  for (const game::Upgrade::CostType affinity : game::TraitLibrary::affinities) {
    CheckThresholds(game::TraitLibrary::Track(affinity));
    CheckRefundsAreLeftToTheGrid(game::TraitLibrary::Track(affinity));
  }
}

void CheckUpgradeKeys(const engine::Resources& resources) {
  const auto listed = game::UpgradeLibrary::Upgrades();
  // The records are read straight from the resources, because the search is for upgrades that the
  // library's own list lacks. Titles are what links the two.
  for (const game::Upgrade& upgrade : game::LoadRecords<game::Upgrade>(resources, "Upgrades")) {
    if (std::ranges::find(listed, upgrade.title, &game::Upgrade::title) == listed.end()) {
      core::LogError("{}: has no key, as nothing in {} has its title", upgrade.textAssetPath,
                     game::UpgradeLibrary::upgradeDataPath);
    }
  }
}

}  // namespace

void CheckContent(const core::Path& assets, const core::Path& sources) {
  for (const core::Path& folder : {assets, sources}) {
    if (!std::filesystem::is_directory(folder)) {
      throw core::Error("{}: expected a folder", folder.string());
    }
  }
  const engine::Resources resources(assets);
  // It must be watching before the libraries load, or their errors would go unnoticed. Its flag is
  // read once, right after loading; what the later checks find is told by the log alone.
  ErrorWatch errors;
  const LoadedLibraries libraries(resources);
  if (errors.failed) {
    // The records after an invalid one are not loaded, and reports about them would bury the cause.
    return;
  }
  CheckValues(resources);
  CheckEvents(assets);
  CheckTraits();
  CheckUpgradeKeys(resources);
  CheckTranslations(resources, FindKeyUses(assets, sources));
}

}  // namespace tools
