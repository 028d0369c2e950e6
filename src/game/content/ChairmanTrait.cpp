/*
 * Takes the base of a trait's text keys from TraitLibrary.
 */
#include "game/content/ChairmanTrait.hpp"

#include "game/content/TraitLibrary.hpp"

namespace game {

std::string ChairmanTrait::BaseLocID() const {
  return TraitLibrary::BaseKey(*this);
}

}  // namespace game
