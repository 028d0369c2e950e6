#pragma once

#include "engine/services/DataFolder.hpp"
#include "game/save/SaveIO.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// One part of a saved game, kept in a file of its own.
class SaveStage : public GameComponent {
 public:
  SaveStage(Object& owner, std::string_view fileName)
      : GameComponent(owner), path(Service<engine::DataFolder>().path / fileName) {}

  const core::Path path;

  // True when the file now holds the game as it stands.
  virtual bool SaveAll() = 0;

  // True when the file was there and held something to load.
  virtual bool LoadAll() = 0;

 protected:
  bool FileExists() const { return std::filesystem::exists(path); }

  template <class Root>
  bool Write(const Root& root) const {
    return SaveIO::WriteAtomic(path, core::ToJson(root));
  }
};

}  // namespace game
