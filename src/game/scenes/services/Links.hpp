#pragma once

#include "game/app/SceneHelpers.hpp"
#include "game/ui/theme/Ui.hpp"

namespace game {

// Makes a button open a web address, or hides it when there is none.
inline void LinkTo(ButtonUi button, const std::string& url) {
  auto& link = button.Add<OpenLink>();
  link.url = url;
  button.OnTap(link, &OpenLink::OpenURL)->SetActive(!url.empty());
}

}  // namespace game
