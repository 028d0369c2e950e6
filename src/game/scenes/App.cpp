/*
 * Starts the game: shares the app-wide services, registers a builder for each scene, builds the
 * app services under the root, and then loads the main menu.
 */
#include "game/scenes/App.hpp"

#include "game/scenes/GameplayScene.hpp"
#include "game/scenes/menu/MenuScene.hpp"
#include "game/scenes/services/AppServices.hpp"
#include "game/scenes/tutorial/TutorialScene.hpp"
#include "game/state/Languages.hpp"
#include "game/state/SceneIndex.hpp"

namespace game {

App::App(const engine::Host& host)
    : shared(host.resources),
      configuration(Configuration::Load(host.resources, host.logUrl)),
      runtime(host, Languages()) {
  // Provided before anything is built, since components may ask for a service while being
  // constructed.
  runtime.services.Provide(shared);
  runtime.services.Provide(configuration);

  engine::SceneTree& tree = runtime.tree;
  tree.SetScene(scene_index::mainMenu, BuildMenuScene);
  tree.SetScene(scene_index::gameplay, BuildGameplayScene);
  tree.SetScene(scene_index::tutorial, BuildTutorialScene);

  tree.Build([&] { BuildAppServices(tree.Root(), host); });
  tree.LoadScene(scene_index::mainMenu);
  tree.Settle();
}

}  // namespace game
