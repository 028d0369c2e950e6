#pragma once

#include <string_view>
#include <vector>

#include "game/ui/theme/Ui.hpp"

namespace game {

// Bare figures, one to a line, set out on paper beside their captions. The last is the total, and stands
// under a double rule.
class Bill final : public engine::Component {
 public:
  // The term for each line of the figures. A line whose term is empty takes no room.
  using Captions = std::vector<std::string_view>;

  // Fills the owner's rectangle from the top.
  Bill(engine::Object& owner, const Captions& captions);

  // The size of a dialog whose contents are a bill with these captions.
  static core::Vec2 PageSize(const Captions& captions);

  void Set(std::string_view figures);

  // The row of a line, for what is shown there in place of a figure.
  Ui Row(std::size_t line) const { return *lines.at(line)->Owner().Parent(); }

 private:
  std::vector<engine::Text*> lines;
};

}  // namespace game
