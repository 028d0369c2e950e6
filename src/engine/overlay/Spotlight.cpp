/*
 * Paints the dark around what the current stage lights, and decides which touches pass through it.
 * Drawing and touch tests both take the stage from the manager and look its paths up in the tree
 * again, so the holes follow objects as they move, appear or go. Draw darkens the area around the
 * holes, then the parts of them that lie beside odd shapes, and frames the rest. A touch that is
 * let through may come back as an accepted tap, which fulfils the stage if it fell on a control to
 * tap.
 */
#include "engine/overlay/Spotlight.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

#include "core/Log.hpp"
#include "core/Math.hpp"
#include "core/Strings.hpp"
#include "engine/overlay/OverlayLayout.hpp"
#include "engine/overlay/ShapedLight.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/ui/Painter.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {

constexpr float holeMargin = 8;
constexpr float holeRim = 3;
// The target's rim stands a little off it, but within its hole, so that it never paints over what is lit
// beside it.
constexpr float targetRimGap = 2;
constexpr float targetRim = 3;
// What the hole's margin leaves for the pulse: 8 - 2 - 3 = 3. At a swell of 1 the rim is 6 wide
// and ends exactly at the edge of the hole, if the screen's edge does not cut that short.
constexpr float targetRimSwell = holeMargin - targetRimGap - targetRim;
constexpr float targetPulseSeconds = 1.2F;

// Searches depth first and returns the first match, trying a child before what lies below it. An
// inactive child hides its whole subtree, and the parent itself is never a match.
Object* FindActiveBelow(const Object& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) {
      continue;
    }
    if (Object* found = child->name == name ? child.get() : FindActiveBelow(*child, name)) {
      return found;
    }
  }
  return nullptr;
}

bool Overlaps(const Rect& a, const Rect& b) {
  return !a.Intersection(b).IsEmpty();
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Intersection(inner) == inner;
}

Rect BoundsOf(const Screen::Item& item) {
  return item.surface.toCanvas.BoundsOf(item.surface.rect).Intersection(item.surface.clip);
}

// What a player reads of a text is its ink, not the box around it.
Rect InkOf(const Screen::Item& item, Text& text) {
  const Rect box = item.surface.rect;
  const Vec2 extent = glm::min(text.Layout().extent, box.Size());
  // The alignment is a share of the slack: ink 40 wide in a box of 100, aligned at 0.5, starts 30
  // in. Limiting the extent to the box keeps the slack from going negative when the text
  // overflows.
  const Vec2 start = box.min + (box.Size() - extent) * text.Style().align;
  return item.surface.toCanvas.BoundsOf({start, start + extent}).Intersection(item.surface.clip);
}

// The nearest graphic of the text's own layer that stops touches and lies all around it: its panel.
const Screen::Item* PanelUnder(std::span<const Screen::Item> items, std::size_t index, const Rect& ink,
                               const Rect& screen) {
  // The test comes before the decrement, so the walk starts just below the text and still visits
  // item 0 without the unsigned index wrapping.
  for (std::size_t below = index; below-- > 0;) {
    const Screen::Item& under = items[below];
    if (under.surface.layer != items[index].surface.layer) {
      return nullptr;
    }
    const Rect bounds = BoundsOf(under);
    // Bounds equal to the screen mark a backdrop rather than a panel, and the walk goes on past
    // it.
    if (under.graphic->blocksTouches && Encloses(bounds, ink) && bounds != screen) {
      return &under;
    }
  }
  return nullptr;
}

void PaintAround(Painter& painter, const Rect& area, std::span<const Rect> holes, Color color) {
  for (const Rect& piece : AreaAround(area, holes)) {
    painter.FillRect(piece, color);
  }
}

// The rim lies wholly outside the hole: the negative inset grows the rectangle, and the hole
// itself is then left out.
void PaintRim(Painter& painter, const Rect& hole, float width, Color color) {
  PaintAround(painter, hole.Inset(-width), std::array{hole}, color);
}

}  // namespace

Object* Spotlight::Target() const {
  const Stage* stage = manager.CurrentStage();
  return stage != nullptr && !stage->tap.empty() ? FindShown(stage->tap.front()) : nullptr;
}

// Call it only while a stage runs, as the stage is not tested for null. The controls to tap come
// first, which puts the target at the front when it is shown. Paths that find nothing are skipped,
// and an object named twice is listed twice.
std::vector<const Object*> Spotlight::LitObjects() const {
  const Stage* stage = manager.CurrentStage();
  std::vector<const Object*> lit;
  for (const auto* paths : {&stage->tap, &stage->show, &stage->allow}) {
    for (const std::string& path : *paths) {
      if (const Object* object = FindShown(path)) {
        lit.push_back(object);
      }
    }
  }
  return lit;
}

std::vector<Rect> Spotlight::Holes() const {
  if (manager.CurrentStage() == nullptr) {
    return {};
  }
  std::vector<Rect> holes;
  for (const Object* object : LitObjects()) {
    holes.push_back(HoleFor(*object));
  }
  std::erase_if(holes, std::mem_fn(&Rect::IsEmpty));
  return JoinOverlapping(std::move(holes));
}

// Of what is lit, the shapes of their own, and the holes of all else.
Spotlight::Lights Spotlight::LightsNow() const {
  Lights lights;
  if (manager.CurrentStage() == nullptr) {
    return lights;
  }
  const Screen screen(Tree().Top());
  for (const Object* object : LitObjects()) {
    // An object that draws nothing itself has no item here, and so gets a plain hole.
    const auto item = std::ranges::find(screen.Items(), object,
                                        [](const Screen::Item& each) { return &each.graphic->Owner(); });
    if (item != screen.Items().end() && HasShapeOfItsOwn(*item)) {
      lights.shapes.push_back({item->graphic, item->surface});
    } else {
      // Unlike in Holes, these are neither joined nor rid of empty ones.
      lights.plain.push_back(HoleFor(*object));
    }
  }
  return lights;
}

// Both loops stop at the first item that is not below this graphic's layer, so they rely on the
// items being in order of layer. The first loop keeps the last visible graphic that fills the
// screen, and the second reads texts from there upwards.
std::vector<Rect> Spotlight::WordsBeside(std::span<const Rect> holes) const {
  const Screen screen(Tree().Top());
  const std::vector<Screen::Item>& items = screen.Items();
  const Rect whole = Tree().Top().LocalRect();
  const auto self = std::ranges::find(items, static_cast<const Graphic*>(this), &Screen::Item::graphic);
  const int ownLayer = self != items.end() ? self->surface.layer : 0;
  // What lies under a dimmed layer of its own, such as a bill's, is not among them.
  std::size_t first = 0;
  for (std::size_t index = 0; index < items.size() && items[index].surface.layer < ownLayer; ++index) {
    if (BoundsOf(items[index]) == whole && items[index].surface.alpha * items[index].graphic->color.a > 0) {
      first = index;
    }
  }
  std::vector<Rect> words;
  for (std::size_t index = first; index < items.size() && items[index].surface.layer < ownLayer; ++index) {
    auto* text = dynamic_cast<Text*>(items[index].graphic);
    if (text == nullptr || text->Value().empty() || items[index].surface.alpha * text->color.a <= 0) {
      continue;
    }
    const Rect ink = InkOf(items[index], *text);
    const Screen::Item* panel = ink.IsEmpty() ? nullptr : PanelUnder(items, index, ink, whole);
    // One and the same hole must touch the panel and fail to hold all of the ink. Words that lie
    // wholly inside the only hole on their panel are in view already and are not reported.
    if (panel != nullptr && std::ranges::any_of(holes, [&](const Rect& hole) {
          return Overlaps(hole, BoundsOf(*panel)) && !Encloses(hole, ink);
        })) {
      words.push_back(ink);
    }
  }
  return words;
}

// The order matters, as later paint covers earlier: first the dark around the holes, then the
// rims, then the dark inside the holes of shapes, and last the target's pulsing rim.
void Spotlight::Draw(Painter& painter) {
  const std::vector<Rect> holes = Holes();
  PaintAround(painter, painter.Bounds(), holes, color);
  const Lights lights = LightsNow();
  const auto shaped = [&](const Rect& hole) {
    return std::ranges::any_of(lights.shapes, [&](const LitShape& shape) {
      return Overlaps(hole, BoundsOf({shape.graphic, shape.surface}));
    });
  };
  // A shape is lit as it is, without its neighbours or a frame around it.
  std::vector<Rect> shapedHoles;
  for (const Rect& hole : holes) {
    // One shape that overlaps a joined hole is enough to leave the whole hole without a rim.
    shaped(hole) ? shapedHoles.push_back(hole) : PaintRim(painter, hole, holeRim, rimColor);
  }
  for (const Rect& part : DarkPartsBeside(shapedHoles, lights)) {
    painter.FillRect(part, color);
  }
  if (const Object* target = Target(); target != nullptr && !shaped(HoleFor(*target))) {
    const float swell = core::Pulse(static_cast<float>(Time().RealTime()), targetPulseSeconds);
    PaintRim(painter, target->WorldRect().Inset(-targetRimGap), targetRim + swell * targetRimSwell,
             targetRimColor);
  }
}

// Finding them takes many samples of the shapes, so they are kept for as long as nothing lit moves.
const std::vector<Rect>& Spotlight::DarkPartsBeside(std::span<const Rect> holes, const Lights& lights) {
  std::vector<core::Affine> placesOfShapes;
  placesOfShapes.reserve(lights.shapes.size());
  for (const LitShape& shape : lights.shapes) {
    placesOfShapes.push_back(shape.surface.toCanvas);
  }
  const std::vector<Rect> plain = lights.plain;
  // The kept parts serve again only if the holes, the places of the shapes and the plain holes are
  // the same and in the same order. The reference returned is to the kept list, which the next
  // change overwrites.
  if (std::ranges::equal(holes, darkness.holes) && placesOfShapes == darkness.placesOfShapes &&
      plain == darkness.plain) {
    return darkness.parts;
  }
  darkness = {{holes.begin(), holes.end()}, std::move(placesOfShapes), plain, {}};
  for (const Rect& hole : holes) {
    std::ranges::move(DarkPartsOf(hole, lights.shapes, lights.plain), std::back_inserter(darkness.parts));
  }
  return darkness.parts;
}

// A second finger is always stopped: a pinch could carry the target off the screen for good.
bool Spotlight::Covers(Vec2 point, const Rect& /*rect*/) {
  const Stage* stage = manager.CurrentStage();
  const auto lights = [point](const Rect& hole) { return hole.Contains(point); };
  // True stops the touch. A fulfilled stage takes no more touches while it waits for the update
  // that ends it. The null test must stay first, since the lines below read the stage.
  if (stage == nullptr || manager.IsFulfilled() || input.FingerCount() > 1 ||
      std::ranges::none_of(Holes(), lights)) {
    return true;
  }
  const Control* control = ControlBeneath(point);
  // Being lit is not enough: an object that is only under show lies in a hole, yet a touch on it
  // is stopped.
  return !IsAmong(control, stage->tap) && !IsAmong(control, stage->allow);
}

void Spotlight::OnCreate() {
  Listen(Service<TouchRouter>().tapAccepted, &Spotlight::OnTapAccepted);
}

void Spotlight::OnTapAccepted(Control& control) {
  const Stage* stage = manager.CurrentStage();
  if (stage == nullptr) {
    return;
  }
  WarnOfUnshown(*stage);
  // A tap on an allowed control gets this far too, but leaves the stage as it is.
  if (IsAmong(&control, stage->tap)) {
    manager.Fulfil();
  }
}

// Asked when the player acts, by when everything that the stage speaks of has had time to appear.
void Spotlight::WarnOfUnshown(const Stage& stage) const {
  for (const std::string& path : stage.show) {
    if (FindShown(path) == nullptr) {
      core::LogWarning("[Spotlight] The stage '{}' shows '{}', which is not on screen", stage.name, path);
    }
  }
}

// This graphic covers the screen and would stand in the way of its own hit test, so it stops
// blocking for the length of the test. It must block again before returning, or touches would pass
// through the dark.
const Control* Spotlight::ControlBeneath(Vec2 point) {
  const Screen screen(Tree().Top());
  blocksTouches = false;
  const Control* control = TouchRouter::ControlAt(screen.HitTest(point));
  blocksTouches = true;
  return control;
}

bool Spotlight::IsAmong(const Control* control, std::span<const std::string> paths) const {
  return control != nullptr && std::ranges::any_of(paths, [&](const std::string& path) {
           return FindShown(path) == &control->Owner();
         });
}

// Each piece of the path is sought at any depth below the last, and the first match is final. If
// two objects are called "Top Bar" and only the second holds "Money", "Top Bar/Money" finds
// nothing. Once a piece is missing, the result stays null.
Object* Spotlight::FindShown(std::string_view path) const {
  Object* object = &Tree().Root();
  for (const std::string_view name : core::Split(path, '/')) {
    object = object != nullptr ? FindActiveBelow(*object, name) : nullptr;
  }
  return object;
}

// Kept far enough inside the screen for its rim to show.
Rect Spotlight::HoleFor(const Object& object) const {
  // On a screen that starts at 0, an object from 0 to 100 grows to -8 to 108 and is cut to 3 to
  // 108.
  return object.WorldRect().Inset(-holeMargin).Intersection(Owner().WorldRect().Inset(holeRim));
}

}  // namespace engine
