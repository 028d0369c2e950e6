#include "playtest/driver/Sight.hpp"

#include <algorithm>

#include "engine/ui/ScrollView.hpp"
#include "engine/ui/TouchRouter.hpp"
#include "game/ui/theme/ScrollingText.hpp"

namespace playtest {
namespace {

using core::Vec2;
using engine::TouchRouter;

// Shares of a rectangle, from its centre outwards.
std::vector<Vec2> SpotsToTry() {
  constexpr int side = 15;
  std::vector<Vec2> spots;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      spots.push_back((Vec2(column, row) + 0.5F) / Vec2(side));
    }
  }
  std::ranges::stable_sort(spots, {}, [](Vec2 spot) { return glm::distance(spot, Vec2(0.5F)); });
  return spots;
}

core::Rect VisiblePart(const engine::Surface& surface) {
  return surface.toCanvas.BoundsOf(surface.rect).Intersection(surface.clip);
}

const engine::Control* ControlOf(const engine::Screen::Item& item) {
  return item.graphic->blocksTouches ? TouchRouter::ControlAt(&item) : nullptr;
}

// Prose may scroll, but none that the game ships should have to.
bool Fits(engine::Text& text) {
  const auto* prose = text.Owner().GetAbove<game::ScrollingText>();
  return !text.Layout().overflows &&
         (prose == nullptr || prose->Owner().Get<engine::ScrollView>()->Range() <= 0);
}

}  // namespace

std::vector<std::string> Sight::Texts() const {
  std::vector<std::string> texts;
  for (const engine::Text* text : VisibleLabels()) {
    texts.push_back(text->Value());
  }
  return texts;
}

std::vector<std::string> Sight::Misprints() const {
  std::vector<std::string> misprints;
  for (engine::Text* text : VisibleLabels()) {
    if (!Fits(*text)) {
      misprints.push_back(fmt::format("'{}' does not fit", text->Value()));
    }
    if (text->Value().find_first_of("_{}") != std::string::npos) {
      misprints.push_back(fmt::format("'{}' is not all words", text->Value()));
    }
  }
  return misprints;
}

std::vector<std::string> Sight::TappableNames() const {
  std::vector<std::string> names;
  for (const Item& item : screen.Items()) {
    const engine::Control* control = ControlOf(item);
    if (control != nullptr && std::ranges::count(names, control->Owner().name) == 0 && PointOn(item)) {
      names.push_back(control->Owner().name);
    }
  }
  return names;
}

bool Sight::Offers(std::string_view name) const {
  return std::ranges::any_of(TargetsNamed(name),
                             [](const Item* item) { return ControlOf(*item)->IsInteractable(); });
}

std::optional<Vec2> Sight::PointToTap(std::string_view name) const {
  for (const Item* target : TargetsNamed(name)) {
    if (const std::optional<Vec2> point = PointOn(*target)) {
      return point;
    }
  }
  return std::nullopt;
}

std::string Sight::WhyNotTappable(std::string_view name) const {
  const std::vector<const Item*> targets = TargetsNamed(name);
  if (targets.empty() || VisiblePart(targets.back()->surface).IsEmpty()) {
    return "is not on screen";
  }
  if (!TouchRouter::CanBeWorked(*targets.back())) {
    return "is disabled";
  }
  const Item* cover = screen.HitTest(VisiblePart(targets.back()->surface).Center());
  return cover != nullptr ? fmt::format("is covered by '{}'", cover->graphic->Owner().name)
                          : "takes no touches";
}

std::vector<engine::Text*> Sight::VisibleLabels() const {
  std::vector<engine::Text*> labels;
  for (const Item& item : screen.Items()) {
    auto* text = dynamic_cast<engine::Text*>(item.graphic);
    if (text != nullptr && !text->Value().empty() && item.surface.alpha * text->color.a > 0 &&
        !VisiblePart(item.surface).IsEmpty()) {
      labels.push_back(text);
    }
  }
  return labels;
}

std::vector<const Sight::Item*> Sight::TargetsNamed(std::string_view name) const {
  std::vector<const Item*> targets;
  for (const Item& item : screen.Items()) {
    if (const engine::Control* control = ControlOf(item);
        control != nullptr && control->Owner().name == name) {
      targets.push_back(&item);
    }
  }
  return targets;
}

std::optional<Vec2> Sight::PointOn(const Item& target) const {
  static const std::vector<Vec2> spots = SpotsToTry();
  const core::Rect area = VisiblePart(target.surface);
  if (area.IsEmpty() || !TouchRouter::CanBeWorked(target)) {
    return std::nullopt;
  }
  const auto spot =
      std::ranges::find_if(spots, [&](Vec2 share) { return screen.HitTest(area.At(share)) == &target; });
  return spot != spots.end() ? std::optional(area.At(*spot)) : std::nullopt;
}

}  // namespace playtest
