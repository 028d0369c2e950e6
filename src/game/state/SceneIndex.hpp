#pragma once

// The game's scenes, as the scene tree numbers them.
namespace game::scene_index {

inline constexpr int mainMenu = 0;
inline constexpr int gameplay = 1;
inline constexpr int tutorial = 2;

}  // namespace game::scene_index
