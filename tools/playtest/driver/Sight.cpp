#include "playtest/driver/Sight.hpp"

#include <algorithm>

#include "engine/motion/TweenAnimation.hpp"
#include "engine/overlay/Spotlight.hpp"
#include "engine/overlay/StageCard.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/TouchRouter.hpp"
#include "game/ui/theme/Layer.hpp"
#include "game/ui/theme/ScrollingText.hpp"
#include "game/ui/theme/Shapes.hpp"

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

// From here on, layers come and go over the game, rather than frame its map.
constexpr int firstPassingLayer = static_cast<int>(game::Layer::Toast);
// The tools for the game's makers may cover what they like.
constexpr int debugLayer = static_cast<int>(game::Layer::Debug);

float Opacity(const engine::Screen::Item& item) {
  return item.surface.alpha * item.graphic->color.a;
}

// What a player reads of a text is its ink, not the box around it.
core::Rect InkOf(const engine::Screen::Item& item) {
  auto* text = dynamic_cast<engine::Text*>(item.graphic);
  if (text == nullptr) {
    return VisiblePart(item.surface);
  }
  const core::Rect box = item.surface.rect;
  const Vec2 extent = glm::min(text->Layout().extent, box.Size());
  const Vec2 start = box.min + (box.Size() - extent) * text->Style().align;
  return item.surface.toCanvas.BoundsOf({start, start + extent}).Intersection(item.surface.clip);
}

// Something solid enough to hide what lies under it: a panel, a card, a toast, a bill or a button.
bool IsSheet(const engine::Screen::Item& item) {
  constexpr float solid = 0.6F;
  const engine::Graphic* graphic = item.graphic;
  const auto* shape = dynamic_cast<const game::CutShape*>(graphic);
  const bool sheet = (shape != nullptr && shape->rimWidth == 0) ||
                     dynamic_cast<const engine::Fill*>(graphic) != nullptr ||
                     dynamic_cast<const game::SlantedShape*>(graphic) != nullptr;
  return sheet && Opacity(item) >= solid;
}

// Touching at an edge, or a shadow's width, is not lying over.
constexpr float slack = 4;

bool LiesOver(const core::Rect& a, const core::Rect& b) {
  const core::Rect shared = a.Intersection(b);
  return !shared.IsEmpty() && shared.Width() > slack && shared.Height() > slack;
}

bool Encloses(const core::Rect& outer, const core::Rect& inner) {
  return outer.Intersection(inner) == inner;
}

// Whether some of the ink is lit and some dark, but for a slack at its edges, where a shape is lit as it is.
bool LitInPart(const core::Rect& ink, const engine::Spotlight::Lights& lights) {
  constexpr float step = 4;
  const core::Rect inside = ink.Inset(slack);
  bool lit = false;
  bool dark = false;
  for (float y = inside.min.y; y <= inside.max.y; y += step) {
    for (float x = inside.min.x; x <= inside.max.x; x += step) {
      (lights.Reach({x, y}) ? lit : dark) = true;
    }
  }
  return lit && dark;
}

// Empty when the text lies wholly in the light or wholly in the dark.
std::string CutByHighlight(const std::string& subject, const core::Rect& ink,
                           std::span<const core::Rect> holes, const engine::Spotlight::Lights& lights) {
  // A hole around a shape is dark but for the shape, as the spotlight draws it.
  const auto shaped = [&](const core::Rect& hole) {
    return LiesOver(hole, ink) && std::ranges::any_of(lights.shapes, [&](const engine::LitShape& shape) {
             return !hole.Intersection(VisiblePart(shape.surface)).IsEmpty();
           });
  };
  const bool cut =
      std::ranges::any_of(holes, shaped)
          ? LitInPart(ink, lights)
          : std::ranges::none_of(holes, [&](const core::Rect& hole) { return Encloses(hole, ink); }) &&
                std::ranges::any_of(holes, [&](const core::Rect& hole) { return LiesOver(hole, ink); });
  return cut ? subject + " is cut by the tutorial's highlight" : std::string();
}

std::string NameOf(const engine::Object& object) {
  const engine::Object* parent = object.Parent();
  return parent != nullptr ? fmt::format("{}/{}", parent->name, object.name) : object.name;
}

}  // namespace

Sight::Sight(const engine::Object& top) : top(top), screen(top), whole(top.LocalRect()) {}

// While panels slide and the tutorial's card glides, what covers what is not yet judged. Only the judging
// asks: looking through every object for them costs more than all the rest of a tap.
bool Sight::Moving() const {
  if (!moving) {
    moving = FindsMoving();
  }
  return *moving;
}

bool Sight::FindsMoving() const {
  return std::ranges::any_of(
             top.GetAllBelow<engine::StageCard>(),
             [](const engine::StageCard* card) { return card->Owner().IsShown() && !card->Settled(); }) ||
         std::ranges::any_of(
             top.GetAllBelow<engine::TweenAnimation>(), [](const engine::TweenAnimation* tween) {
               // Panels slide quickly; what plays for longer is an effect over them, such as a price paid.
               constexpr float longestSlide = 1;
               return tween->Owner().IsShown() && tween->IsPlaying() && tween->seconds < longestSlide;
             });
}

std::vector<std::string> Sight::Coverings() const {
  std::vector<std::string> complaints;
  if (Moving()) {
    return complaints;
  }
  for (std::size_t index = 0; index < screen.Items().size(); ++index) {
    if (std::string complaint = CoveringOf(index);
        !complaint.empty() && std::ranges::count(complaints, complaint) == 0) {
      complaints.push_back(std::move(complaint));
    }
  }
  return complaints;
}

// Empty when the item is no text or control in view, or nothing lies over it.
std::string Sight::CoveringOf(std::size_t index) const {
  const std::optional<Subject> subject = SubjectAt(index);
  if (!subject) {
    return {};
  }
  const std::vector<Item>& items = screen.Items();
  for (std::size_t above = index + 1; above < items.size(); ++above) {
    if (std::optional<std::string> verdict = VerdictOf(*subject, items[above])) {
      return *verdict;
    }
  }
  return {};
}

std::optional<Sight::Subject> Sight::SubjectAt(std::size_t index) const {
  constexpr float largestControl = 0.25F;  // A share of the screen; the map itself is framed, not covered.
  const Item& item = screen.Items()[index];
  const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
  const engine::Control* control = ControlOf(item);
  const core::Rect ink = InkOf(item);
  const bool readable = text != nullptr && !text->Value().empty() && Opacity(item) > 0;
  const bool workable = control != nullptr && TouchRouter::CanBeWorked(item) &&
                        ink.Width() * ink.Height() < largestControl * whole.Width() * whole.Height();
  if (ink.IsEmpty() || (!readable && !workable)) {
    return std::nullopt;
  }
  return Subject{.item = &item,
                 .name = fmt::format("'{}'", readable ? text->Value() : control->Owner().name),
                 .ink = ink,
                 .readable = readable,
                 .hit = readable ? nullptr : screen.HitTest(ink.Center()),
                 .backing = readable ? BackingOf(index, ink) : nullptr};
}

// A text must show whole, but for a sheet that takes the place of the one it stands on. A control may lie
// under the panels that frame the map, as a region does beyond the screen's edge, but what shows of it must
// take a touch, and nothing that comes and goes over the game may hide its middle.
std::optional<std::string> Sight::VerdictOf(const Subject& subject, const Item& over) const {
  if (over.surface.layer == subject.item->surface.layer || Opacity(over) <= 0) {
    return std::nullopt;
  }
  if (const auto* spotlight = dynamic_cast<const engine::Spotlight*>(over.graphic)) {
    return VerdictOfHighlight(subject, *spotlight);
  }
  const core::Rect part = VisiblePart(over.surface);
  if (Encloses(part, whole)) {
    return "";  // Dimmed or hidden, with all else behind.
  }
  if (!IsSheet(over) || over.surface.layer >= debugLayer) {
    return std::nullopt;
  }
  if (subject.backing != nullptr && Encloses(part, VisiblePart(subject.backing->surface))) {
    return "";  // Put away with all of its panel.
  }
  const bool hides = subject.readable ? LiesOver(part, subject.ink)
                                      : &over == subject.hit && (over.surface.layer >= firstPassingLayer ||
                                                                 ShowsUntouchable(*subject.item));
  if (hides) {
    return fmt::format("{} is covered by '{}'", subject.name, NameOf(over.graphic->Owner()));
  }
  return std::nullopt;
}

// Of what the tutorial dims, its card must still keep clear of the words that go with what is lit.
std::optional<std::string> Sight::VerdictOfHighlight(const Subject& subject,
                                                     const engine::Spotlight& spotlight) const {
  if (!subject.readable || Moving()) {
    return "";
  }
  const std::vector<core::Rect> holes = spotlight.Holes();
  if (!lights) {
    lights = spotlight.LightsNow();
  }
  if (std::string cut = CutByHighlight(subject.name, subject.ink, holes, *lights); !cut.empty()) {
    return cut;
  }
  const auto near = [&](const core::Rect& rect) {
    return std::ranges::any_of(holes, [&](const core::Rect& hole) { return LiesOver(hole, rect); });
  };
  const bool besideLit = subject.backing != nullptr && near(VisiblePart(subject.backing->surface));
  return near(subject.ink) || besideLit ? std::nullopt : std::optional<std::string>("");
}

// Whether some of the control can be seen where it takes no touch, as a region that peeps out from under a
// panel which still catches every finger aimed at it.
bool Sight::ShowsUntouchable(const Item& control) const {
  static const std::vector<Vec2> spots = SpotsToTry();
  const core::Rect area = VisiblePart(control.surface);
  const core::Affine toOwn = control.surface.toCanvas.Inverse();
  bool shows = false;
  for (const Vec2& share : spots) {
    const Vec2 point = area.At(share);
    if (!control.graphic->Covers(toOwn(point), control.surface.rect)) {
      continue;
    }
    const Item* hit = screen.HitTest(point);
    if (hit == &control) {
      return false;
    }
    shows = shows || hit == nullptr || hit->surface.layer == control.surface.layer;
  }
  return shows;
}

// The panel or button of its own layer that a text is printed on, if any: what stops touches around it.
const Sight::Item* Sight::BackingOf(std::size_t index, const core::Rect& ink) const {
  const std::vector<Item>& items = screen.Items();
  for (std::size_t below = index; below-- > 0;) {
    const Item& under = items[below];
    if (under.surface.layer != items[index].surface.layer) {
      return nullptr;
    }
    if (under.graphic->blocksTouches && Encloses(VisiblePart(under.surface), ink) &&
        !Encloses(VisiblePart(under.surface), whole)) {
      return &under;
    }
  }
  return nullptr;
}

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
