#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/overlay/Spotlight.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/Text.hpp"

namespace playtest {

// What a player could read and touch at this moment.
class Sight {
 public:
  explicit Sight(const engine::Object& top);

  // Back to front; texts that lie under a dialog or a panel are among them.
  std::vector<std::string> Texts() const;
  std::vector<std::string> TappableNames() const;

  // A complaint for each text that does not fit its box, or shows a key or a placeholder in place of words.
  std::vector<std::string> Misprints() const;

  // A complaint for each text or control that lies under a panel, card, toast or bill of another layer, or
  // that the tutorial's highlight cuts through; none while things move. What a dimmed layer hides is no
  // longer in view.
  std::vector<std::string> Coverings() const;

  // Whether an enabled control of that name is shown, within reach or not.
  bool Offers(std::string_view name) const;
  std::optional<core::Vec2> PointToTap(std::string_view name) const;
  std::string WhyNotTappable(std::string_view name) const;

 private:
  using Item = engine::Screen::Item;

  // A text or a control, as it is judged.
  struct Subject {
    const Item* item;
    std::string name;
    core::Rect ink;
    bool readable;
    const Item* hit;      // What a touch at a control's middle meets.
    const Item* backing;  // What a text is printed on.
  };

  std::vector<engine::Text*> VisibleLabels() const;
  std::vector<const Item*> TargetsNamed(std::string_view name) const;
  std::optional<core::Vec2> PointOn(const Item& target) const;
  std::string CoveringOf(std::size_t index) const;
  std::optional<Subject> SubjectAt(std::size_t index) const;
  // None while the search goes on; an empty one ends it well.
  std::optional<std::string> VerdictOf(const Subject& subject, const Item& over) const;
  std::optional<std::string> VerdictOfHighlight(const Subject& subject,
                                                const engine::Spotlight& spotlight) const;
  bool ShowsUntouchable(const Item& control) const;
  const Item* BackingOf(std::size_t index, const core::Rect& ink) const;

  bool Moving() const;
  bool FindsMoving() const;

  const engine::Object& top;
  engine::Screen screen;
  core::Rect whole;
  mutable std::optional<bool> moving;  // Found when first asked for, as are the lights.
  mutable std::optional<engine::Spotlight::Lights> lights;
};

}  // namespace playtest
