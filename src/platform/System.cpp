#include "platform/System.hpp"

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "platform/Sdl.hpp"

namespace platform {

core::Path AssetFolder() {
  const Owned<char, SDL_free> executableFolder(SDL_GetBasePath());
  if (!executableFolder) {
    throw core::Error("Cannot find the game's own folder: {}", SDL_GetError());
  }
  return (core::Path(executableFolder.get()) / "../share/black-ledger").lexically_normal();
}

core::Path UserDataFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "black-ledger"));
  if (!folder) {
    throw core::Error("Cannot make a data folder (name one with --data-dir): {}", SDL_GetError());
  }
  return folder.get();
}

void SystemDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    core::LogWarning("Cannot open {}: {}", url, SDL_GetError());
  }
}

void SystemDevice::ShowKeyboard(bool show) {
  show ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
