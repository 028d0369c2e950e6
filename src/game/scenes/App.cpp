#include "game/scenes/App.hpp"

#include "game/scenes/GameplayScene.hpp"
#include "game/scenes/menu/MenuScene.hpp"
#include "game/state/Languages.hpp"
#include "game/state/SceneIndex.hpp"

namespace game {

App::App(const engine::Host& host) : shared(host.resources), runtime(host, Languages()) {
  runtime.services.Provide(shared);

  engine::SceneTree& tree = runtime.tree;
  tree.SetScene(scene_index::mainMenu, BuildMenuScene);
  tree.SetScene(scene_index::gameplay, BuildGameplayScene);

  tree.LoadScene(scene_index::mainMenu);
  tree.Settle();
}

}  // namespace game
