/*
 * Holds one constant per ability, so that a rack takes the whole presentation of an ability as a
 * single argument. The constants are inline, so files that include them share the same objects. A
 * constant and its text keys need not agree in name: `dismantle` uses the ABILITY_EFFICIENCY keys
 * and `shuffle` the ABILITY_BIPOLARITY ones.
 */
#pragma once

#include <string_view>

// How each ability is presented, on its button and in the creation screen.
namespace game {

// The constants are filled by position, and the last three members have the same type, so a
// swapped icon, caption or summary still compiles. The views own no text and rely on string
// literals, which last as long as the program.
struct AbilityLook {
  const char* name;  // Of its button.
  std::string_view icon;
  std::string_view caption;
  std::string_view summary;
};

namespace ability_look {

// clang-format off
inline constexpr AbilityLook
    casino{"Casino", "ability_casino", "ABILITY_CASINO_GAMBLE_CAPTION", "ABILITY_CASINO_GAMBLE_SUMMARY"},
    dismantle{"Dismantle", "ability_dismantle", "ABILITY_EFFICIENCY_CAPTION", "ABILITY_EFFICIENCY_SUMMARY"},
    stillLoyalty{"Still Loyalty", "ability_still_loyalty", "ABILITY_STILL_LOYALTY_CAPTION", "ABILITY_STILL_LOYALTY_SUMMARY"},
    troublemaker{"Troublemaker", "ability_troublemaker", "ABILITY_TROUBLEMAKER_CAPTION", "ABILITY_TROUBLEMAKER_SUMMARY"},
    reroll{"Reroll", "ability_reroll", "ABILITY_REROLL_CAPTION", "ABILITY_REROLL_SUMMARY"},
    surgery{"Surgery", "ability_surgery", "ABILITY_PLASTIC_SURGERY_CAPTION", "ABILITY_PLASTIC_SURGERY_SUMMARY"},
    spies{"Spies", "ability_spies", "ABILITY_SPIES_CAPTION", "ABILITY_SPIES_SUMMARY"},
    pacify{"Pacify", "ability_pacify", "ABILITY_PACIFY_CAPTION", "ABILITY_PACIFY_SUMMARY"},
    personalityChange{"Personality Change", "ability_personality", "ABILITY_PERSONALITY_CHANGE_CAPTION", "ABILITY_PERSONALITY_CHANGE_SUMMARY"},
    inspiration{"Inspiration", "ability_inspiration", "ABILITY_INSPIRATION_CAPTION", "ABILITY_INSPIRATION_SUMMARY"},
    shuffle{"Shuffle", "ability_shuffle", "ABILITY_BIPOLARITY_CAPTION", "ABILITY_BIPOLARITY_SUMMARY"},
    controlMode{"Control Mode", "ability_control_mode", "ABILITY_CONTROL_MODE_CAPTION", "ABILITY_CONTROL_MODE_SUMMARY"},
    loyaltyMode{"Loyalty Mode", "ability_loyalty_mode", "ABILITY_LOYALTY_MODE_CAPTION", "ABILITY_LOYALTY_MODE_SUMMARY"};
// clang-format on

}  // namespace ability_look
}  // namespace game
