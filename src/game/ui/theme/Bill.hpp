#pragma once

#include <string_view>
#include <vector>

#include "game/ui/theme/Ui.hpp"
#include "game/world/Invoice.hpp"

namespace game {

// Bare figures, one to a line, set out on paper beside their captions. The last is the total, and stands
// under a double rule.
class Bill final : public engine::Component {
 public:
  // The term for each line of the figures. A line whose term is empty takes no room.
  using Captions = std::vector<std::string_view>;

  // Fills the owner's rectangle from the top, with lines of these captions.
  Bill(engine::Object& owner, const Captions& captions);

  // Fills the owner's rectangle from the top with the lines of each invoice it shows, and gives `page` their
  // height.
  Bill(engine::Object& owner, engine::Object& page) : Component(owner), page(&page) {}

  // The size of a dialog whose contents are a bill with these captions.
  static core::Vec2 PageSize(const Captions& captions);

  // The figures of the lines, one to a line of text.
  void Set(std::string_view figures);

  void Show(const Invoice& invoice);

 private:
  void Lay(const Captions& laid);
  engine::Object& StarsAt(std::size_t line, const bill::Production& production);

  engine::Object* page = nullptr;
  Captions captions;
  std::vector<engine::Text*> lines;
  std::vector<engine::Object*> stars;  // Where a line's figure of production is drawn.
};

}  // namespace game
