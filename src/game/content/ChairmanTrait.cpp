#include "game/content/ChairmanTrait.hpp"

#include "engine/services/Terms.hpp"
#include "game/content/RecordKeys.hpp"
#include "game/content/TraitLibrary.hpp"

namespace game {

std::string ChairmanTrait::BaseLocID() const {
  return TraitLibrary::BaseKey(*this);
}

std::string ChairmanTrait::TitleKey() const {
  return MarkedKey(BaseLocID(), "TITLE_");
}

std::string ChairmanTrait::DescKey() const {
  return MarkedKey(BaseLocID(), "DESC_");
}

std::string ChairmanTrait::GetLocalizedTitle(const engine::Terms& terms) const {
  return terms.Translate(TitleKey());
}

std::string ChairmanTrait::GetLocalizedDesc(const engine::Terms& terms) const {
  return terms.Translate(DescKey());
}

}  // namespace game
