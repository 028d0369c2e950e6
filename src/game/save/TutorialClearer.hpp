#pragma once

#include "core/Log.hpp"
#include "game/save/TutorialPrefs.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// A component with its own copy of the tutorial progress, which it loads when it starts.
class TutorialPrefsHolder : public GameComponent {
 public:
  using GameComponent::GameComponent;

  std::string persistentFileName{TutorialPrefsStorage::defaultFileName};
  TutorialPrefs prefs;

 protected:
  void OnStart() override { prefs = TutorialPrefsStorage::LoadOrCreate(folder, persistentFileName); }
  void SavePrefs() const { TutorialPrefsStorage::Save(prefs, folder, persistentFileName); }

  void ClearPrefs() {
    TutorialPrefsStorage::Clear(folder, persistentFileName);
    prefs = TutorialPrefsStorage::NewDefault();
    core::LogInfo("Tutorial prefs cleared: {}",
                  TutorialPrefsStorage::GetPath(folder, persistentFileName).string());
  }

 private:
  const engine::DataFolder& folder = Service<engine::DataFolder>();
};

// Makes every tutorial show again, on request.
class TutorialClearer final : public TutorialPrefsHolder {
 public:
  using TutorialPrefsHolder::TutorialPrefsHolder;

  void ClearTutorials() { ClearPrefs(); }
};

}  // namespace game
