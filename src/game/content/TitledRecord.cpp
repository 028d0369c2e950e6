/*
 * Derives both term keys from the base key that a subclass supplies, so "UPGRADE_003" leads to
 * "UPGRADE_TITLE_003" and "UPGRADE_DESC_003". They are made anew on each call and then translated.
 */
#include "game/content/TitledRecord.hpp"

#include "engine/services/Terms.hpp"
#include "game/content/RecordKeys.hpp"

namespace game {

std::string TitledRecord::TitleKey() const {
  return MarkedKey(BaseLocID(), "TITLE_");
}

std::string TitledRecord::DescKey() const {
  return MarkedKey(BaseLocID(), "DESC_");
}

std::string TitledRecord::GetLocalizedTitle(const engine::Terms& terms) const {
  return terms.Translate(TitleKey());
}

std::string TitledRecord::GetLocalizedDesc(const engine::Terms& terms) const {
  return terms.Translate(DescKey());
}

}  // namespace game
