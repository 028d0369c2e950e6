#pragma once

// The execution orders of the components whose turn matters; all others have 0. Every component of a scene
// is created before any starts, so the game is reset or loaded before every other first-frame step.
namespace game::start_order {

inline constexpr int singleton = -11000;  // A copy is gone before anything on its object is created.
inline constexpr int resetOrLoad = -10000;
inline constexpr int preferences = -9500;
inline constexpr int traits = -9500;  // Loaded before their tracks, and held before any token is gained.
inline constexpr int ads = -9000;
inline constexpr int adPlacement = -8500;
inline constexpr int capture = 100;  // Ticks after the calendar, and starts once its warning listens.
inline constexpr int events = 200;   // Ticks after the calendar, so a dated event comes on its own day.

}  // namespace game::start_order
