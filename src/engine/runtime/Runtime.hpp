#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/input/Input.hpp"
#include "engine/motion/Tweens.hpp"
#include "engine/runtime/Host.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Chance.hpp"
#include "engine/services/DataFolder.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Terms.hpp"
#include "engine/ui/TouchRouter.hpp"
#include "engine/ui/Viewport.hpp"

namespace engine {

// The engine, put together: it lends its services to the scenes and runs their frames. It needs no window.
class Runtime {
 public:
  Runtime(const Host& host, std::vector<Terms::Language> languages);

  Services services;
  DataFolder dataFolder;
  Settings settings;
  Terms terms;
  Chance chance;
  Audio audio;
  Input input;
  Tweens tweens;
  SceneTree tree{services};
  TouchRouter router{input, tree.Top()};

  const Viewport& View() const { return viewport; }
  void Resize(Vec2 pixels);

  void Step(float realSeconds);
  void Draw(DrawList& list);

  void SetFocused(bool focused);
  void SetAppPaused(bool appPaused);

 private:
  Viewport viewport;
};

}  // namespace engine
