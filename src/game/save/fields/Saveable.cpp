/*
 * Gives a saveable its GUID and keeps it registered, while enabled, with the first field manager
 * found in the scene tree. Without a manager, registration is skipped.
 */
#include "game/save/fields/Saveable.hpp"

#include "game/save/fields/FieldSaveLoadManager.hpp"

namespace game {
namespace {

FieldSaveLoadManager* FirstFieldManager(engine::SceneTree& tree) {
  const auto managers = tree.Top().GetAllBelow<FieldSaveLoadManager>();
  return managers.empty() ? nullptr : managers.front();
}

}  // namespace

void Saveable::RegenerateGuid() {
  constexpr std::string_view digits = "0123456789abcdef";
  guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  // Each x becomes a random hexadecimal digit and the dashes stay.
  for (char& place : guid) {
    place = place == 'x' ? VisualRandom().Pick(digits) : place;
  }
}

void Saveable::OnEnable() {
  // An existing GUID is kept, because saved records are matched by it.
  if (guid.empty()) {
    RegenerateGuid();
  }
  if (FieldSaveLoadManager* manager = FirstFieldManager(Tree())) {
    manager->Register(this);
  }
}

void Saveable::OnDisable() {
  if (FieldSaveLoadManager* manager = FirstFieldManager(Tree())) {
    manager->Unregister(this);
  }
}

}  // namespace game
