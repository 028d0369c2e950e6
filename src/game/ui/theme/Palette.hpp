/*
 * Names the interface's colours and ties each personality to its colour, pictures and term. The
 * colours are compile-time constants, so other constants such as the button styles can be built
 * from them. LookOf finds a personality's entry by its value.
 */
#pragma once

#include "core/Color.hpp"
#include "game/state/Personality.hpp"

namespace game {

using core::Color;

// Every colour the interface uses.
namespace palette {

inline constexpr Color white{};
inline constexpr Color clear{0, 0, 0, 0};
// The fourth number is the opacity, so this is black at 40%.
inline constexpr Color shadow{0, 0, 0, 0.4F};

inline constexpr Color ink = Color::Hex(0x0E1116);
// Derived from ink, so a change of ink changes this too.
inline constexpr Color scrim = ink.WithAlpha(0.8F);
inline constexpr Color panel = Color::Hex(0x142029);
inline constexpr Color raised = Color::Hex(0x24404C);
inline constexpr Color strip = Color::Hex(0x35606B);
inline constexpr Color line = Color::Hex(0x4A6A74);
inline constexpr Color track = Color::Hex(0x2C414B);

// Cream marks stand on the dark button faces, and ink on cream, brass and paper ones.
inline constexpr Color cream = Color::Hex(0xF7EBBD);
inline constexpr Color dim = Color::Hex(0xB5AF94);
inline constexpr Color paper = Color::Hex(0xEBDCAB);
inline constexpr Color darkPaper = Color::Hex(0xD6C38A);
inline constexpr Color rule = Color::Hex(0x7F9C98);
inline constexpr Color fadedInk = Color::Hex(0x5C5640);

inline constexpr Color brass = Color::Hex(0xF0B53C);
inline constexpr Color trim = Color::Hex(0x96732D);
inline constexpr Color red = Color::Hex(0xD8322A);
// On paper this marks a bill's total and destructive buttons; on the dark panel those buttons use
// debt instead.
inline constexpr Color blood = Color::Hex(0x9E1420);
inline constexpr Color debt = Color::Hex(0xE4706C);
inline constexpr Color gain = Color::Hex(0x6FE07F);
inline constexpr Color loss = Color::Hex(0xFF5348);

inline constexpr Color police = Color::Hex(0x5AA2F0);
inline constexpr Color cartel = Color::Hex(0xBCD03E);
inline constexpr Color notoriety = Color::Hex(0xEE86B4);

inline constexpr Color border = Color::Hex(0x12262E);
inline constexpr Color controlled = Color::Hex(0xE22814);
inline constexpr Color secured = Color::Hex(0xB3161F);
inline constexpr Color supplied{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color idle = Color::Hex(0x98A2AA);

// LookOf's table takes its colours from these three.
inline constexpr Color mobster = Color::Hex(0xF2802E);
inline constexpr Color schemer = Color::Hex(0xB48CE8);
inline constexpr Color subterfuge = Color::Hex(0x3CC9B0);

}  // namespace palette

// How a personality is shown wherever it appears.
struct PersonalityLook {
  // The texts are views, so an entry must be made from strings that outlive it, as the literals
  // below do.
  std::string_view name;
  Color color;
  std::string_view emblem;
  std::string_view coin;
  std::string_view term;
};

// The personality must not be NONE.
inline const PersonalityLook& LookOf(Personality personality) {
  // The entries must stand in the order of the Personality values, which serve as indices. The
  // table is static, so the returned reference stays valid.
  static constexpr std::array<PersonalityLook, 3> looks{{
      {"Mobster", palette::mobster, "mobster", "coin_mobster", "PERSONALITY_MOBSTER"},
      {"Schemer", palette::schemer, "schemer", "coin_schemer", "PERSONALITY_SCHEMER"},
      {"Subterfuge", palette::subterfuge, "subterfuge", "coin_subterfuge", "PERSONALITY_SUBTERFUGE"},
  }};
  // A value outside 0 to 2 throws std::out_of_range instead of reading past the table.
  return looks.at(static_cast<std::size_t>(personality));
}

}  // namespace game
