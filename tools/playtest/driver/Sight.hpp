#pragma once

#include <optional>
#include <string>

#include "engine/ui/Screen.hpp"
#include "engine/ui/Text.hpp"

namespace playtest {

// What a player could read and touch at this moment.
class Sight {
 public:
  explicit Sight(const engine::Object& top) : screen(top) {}

  // Back to front; texts that lie under a dialog or a panel are among them.
  std::vector<std::string> Texts() const;
  std::vector<std::string> TappableNames() const;

  // A complaint for each text that does not fit its box, or shows a key or a placeholder in place of words.
  std::vector<std::string> Misprints() const;

  // Whether an enabled control of that name is shown, within reach or not.
  bool Offers(std::string_view name) const;
  std::optional<core::Vec2> PointToTap(std::string_view name) const;
  std::string WhyNotTappable(std::string_view name) const;

 private:
  using Item = engine::Screen::Item;

  std::vector<engine::Text*> VisibleLabels() const;
  std::vector<const Item*> TargetsNamed(std::string_view name) const;
  std::optional<core::Vec2> PointOn(const Item& target) const;

  engine::Screen screen;
};

}  // namespace playtest
