#include "content/check/CheckContent.hpp"

#include <algorithm>

#include "content/ErrorWatch.hpp"
#include "content/check/EventChecks.hpp"
#include "content/check/KeyUses.hpp"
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
  LoadedLibraries(const LoadedLibraries&) = delete;
  LoadedLibraries& operator=(const LoadedLibraries&) = delete;

  ~LoadedLibraries() {
    game::EventLibrary::Clear();
    game::TraitLibrary::Clear();
    game::UpgradeLibrary::Clear();
  }
};

void CheckTraitThresholds() {
  for (const game::Upgrade::CostType affinity : game::TraitLibrary::affinities) {
    const std::span<const game::ChairmanTrait> track = game::TraitLibrary::Track(affinity);
    for (std::size_t index = 1; index < track.size(); ++index) {
      const game::ChairmanTrait& previous = track[index - 1];
      if (track[index].requiredTokens <= previous.requiredTokens) {
        core::LogError("{}: its threshold must be above the {} of {}", track[index].textAssetPath,
                       previous.requiredTokens, previous.textAssetPath);
      }
    }
  }
}

void CheckUpgradeKeys(const engine::Resources& resources) {
  const auto listed = game::UpgradeLibrary::Upgrades();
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
  ErrorWatch errors;
  const LoadedLibraries libraries(resources);
  if (errors.failed) {
    // The records after an invalid one are not loaded, and reports about them would bury the cause.
    return;
  }
  CheckEvents(assets);
  CheckTraitThresholds();
  CheckUpgradeKeys(resources);
  CheckTranslations(resources, FindKeyUses(assets, sources));
}

}  // namespace tools
