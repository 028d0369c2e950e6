#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// The ticker's headlines as authored, in the order of their translation keys.
struct NewsData {
  static constexpr std::string_view newsDataPath = "News/News";

  static NewsData Load(const engine::Resources& resources);
  static std::string HeadlineKey(int index);

  std::vector<std::string> items;

  static void Fields(auto& self, auto field) { field("items", self.items); }
};

}  // namespace game
