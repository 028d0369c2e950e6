#pragma once

// The values of `navigationRoute`. Each lies one level below the one before it, and an interstitial may be
// shown as the player comes back up.

namespace game::navigation {

inline constexpr const char* mainMenu = "";
inline constexpr const char* gameOver = "sec/game";
inline constexpr const char* gameplay = "sec/game/sub/gameplay";
inline constexpr const char* event = "sec/game/sub/gameplay/q/event";

}  // namespace game::navigation
