#pragma once

#include "engine/scene/Object.hpp"

namespace game {

// A pause and a resume button that take turns in one place.
struct PauseButtons {
  engine::Object& pause;
  engine::Object& resume;

  void Show(bool paused) const {
    pause.SetActive(!paused);
    resume.SetActive(paused);
  }
};

}  // namespace game
