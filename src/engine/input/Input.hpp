#pragma once

#include <cstdint>
#include <vector>

#include "core/Math.hpp"
#include "engine/shared/Event.hpp"

namespace engine {

struct Touch {
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  std::int64_t finger = 0;
  core::Vec2 position;  // On the canvas.
};

// The fingers on the screen and the gestures they make, the keys pressed and the text typed.
class Input {
 public:
  Event<const Touch&> touched;
  StringEvent keyPressed;  // By name: "F4", "Backspace", "Return".
  StringEvent textTyped;

  void Handle(const Touch& touch);
  void CancelTouches();
  void EndFrame();

  // Where the mouse is, or the screen was last touched.
  core::Vec2 Pointer() const { return pointer; }
  int FingerCount() const { return static_cast<int>(fingers.size()); }

  // Gestures are made by the free fingers: those that neither began over the UI nor are over it now.
  void SetOverUi(const Touch& touch, bool overUi);
  int FreeFingerCount() const { return static_cast<int>(FreeFingers().size()); }

  core::Vec2 GestureCenter() const { return Center(&Finger::position); }

  // Their average movement since the last frame, in canvas units.
  core::Vec2 ScreenDelta() const;

  // Their spread now divided by their spread in the last frame; 1 with fewer than two.
  float PinchScale() const;

 private:
  struct Finger {
    std::int64_t id = 0;
    core::Vec2 position;
    core::Vec2 lastPosition;
    bool beganOverUi = false;
    bool overUi = false;
  };

  Finger* Find(std::int64_t id);
  std::vector<Finger> FreeFingers() const;
  core::Vec2 Center(core::Vec2 Finger::*point) const;
  float Spread(core::Vec2 Finger::*point) const;

  std::vector<Finger> fingers;
  core::Vec2 pointer;
};

}  // namespace engine
