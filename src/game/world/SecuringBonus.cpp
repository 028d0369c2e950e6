/*
 * Pays the reward for a secured region, chosen by the selected personality. A mobster's tokens are
 * split at random over three affinities, a schemer's payment goes through ThrowOffTheLaw, and a
 * subterfuge player gains loyalty. With no personality nothing changes. All of it works directly
 * on the shared variables.
 */
#include "game/world/SecuringBonus.hpp"

#include <algorithm>
#include <limits>

#include "game/state/Personality.hpp"
#include "game/world/Loyalty.hpp"

namespace game {
namespace {

// Lays the tokens in a row with two dividers placed at random, which makes every split equally likely.
void ShareOutTokens(Shared& shared, core::Random& random) {
  constexpr int dividers = 2;
  const int tokens = shared.mobsterAffinityGainOnControlled.Value();
  // A negative count could leave too few places for two different dividers, and the loop would not
  // end; a huge one would overflow the sum below.
  if (tokens < 0 || tokens > std::numeric_limits<int>::max() - dividers) {
    return;
  }
  const int places = tokens + dividers;
  const int first = random.Int(0, places);
  int second = first;
  while (second == first) {
    second = random.Int(0, places);
  }
  // The three shares add up to the tokens: 5 tokens make 7 places, and dividers at 1 and 4 give 1,
  // 2 and 2.
  const auto [low, high] = std::minmax(first, second);
  shared.affinityMobster.Add(static_cast<float>(low));
  shared.affinitySchemer.Add(static_cast<float>(high - low - 1));
  shared.affinitySubterfuge.Add(static_cast<float>(places - 1 - high));
}

}  // namespace

void PaySecuringBonus(Shared& shared, core::Random& random) {
  switch (SelectedPersonality(shared)) {
    case Personality::MOBSTER:
      ShareOutTokens(shared, random);
      break;
    case Personality::SCHEMER:
      ThrowOffTheLaw(shared, shared.schemerNotorietyLossOnControlled.Value());
      break;
    case Personality::SUBTERFUGE:
      AddLoyalty(shared, shared.subterfugeLoyaltyGainOnControlled.Value());
      break;
    case Personality::NONE:
      break;
  }
}

void ThrowOffTheLaw(Shared& shared, float amount) {
  FloatVariable& threat =
      shared.notorietyProgress.Value() < 1 ? shared.notorietyProgress : shared.captureProgress;
  // Stops at zero; what is left of the amount does not pass on to the other variable.
  threat.Set(std::max(threat.Value() - amount, 0.0F));
}

}  // namespace game
