#include "engine/overlay/Spotlight.hpp"

#include <algorithm>
#include <array>

#include "core/Log.hpp"
#include "core/Math.hpp"
#include "core/Strings.hpp"
#include "engine/overlay/OverlayLayout.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/ui/Painter.hpp"
#include "engine/ui/Screen.hpp"

namespace engine {
namespace {

constexpr float holeMargin = 8;
constexpr float holeRim = 3;
constexpr float targetRim = 6;
constexpr float targetRimSwell = 5;
constexpr float targetPulseSeconds = 1.2F;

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

void PaintAround(Painter& painter, const Rect& area, std::span<const Rect> holes, Color color) {
  for (const Rect& piece : AreaAround(area, holes)) {
    painter.FillRect(piece, color);
  }
}

void PaintRim(Painter& painter, const Rect& hole, float width, Color color) {
  PaintAround(painter, hole.Inset(-width), std::array{hole}, color);
}

}  // namespace

Object* Spotlight::Target() const {
  const Stage* stage = manager.CurrentStage();
  return stage != nullptr && !stage->tap.empty() ? FindShown(stage->tap.front()) : nullptr;
}

std::vector<Rect> Spotlight::Holes() const {
  const Stage* stage = manager.CurrentStage();
  if (stage == nullptr) {
    return {};
  }
  std::vector<Rect> holes;
  for (const auto* paths : {&stage->tap, &stage->show, &stage->allow}) {
    for (const std::string& path : *paths) {
      if (const Object* object = FindShown(path)) {
        holes.push_back(HoleFor(*object));
      }
    }
  }
  std::erase_if(holes, std::mem_fn(&Rect::IsEmpty));
  return JoinOverlapping(std::move(holes));
}

void Spotlight::Draw(Painter& painter) {
  const std::vector<Rect> holes = Holes();
  PaintAround(painter, painter.Bounds(), holes, color);
  for (const Rect& hole : holes) {
    PaintRim(painter, hole, holeRim, rimColor);
  }
  if (const Object* target = Target()) {
    const float swell = core::Pulse(static_cast<float>(Time().RealTime()), targetPulseSeconds);
    PaintRim(painter, HoleFor(*target), targetRim + swell * targetRimSwell, targetRimColor);
  }
}

// A second finger is always stopped: a pinch could carry the target off the screen for good.
bool Spotlight::Covers(Vec2 point, const Rect& /*rect*/) {
  const Stage* stage = manager.CurrentStage();
  const auto lights = [point](const Rect& hole) { return hole.Contains(point); };
  if (stage == nullptr || manager.IsFulfilled() || input.FingerCount() > 1 ||
      std::ranges::none_of(Holes(), lights)) {
    return true;
  }
  const Control* control = ControlBeneath(point);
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

Object* Spotlight::FindShown(std::string_view path) const {
  Object* object = &Tree().Root();
  for (const std::string_view name : core::Split(path, '/')) {
    object = object != nullptr ? FindActiveBelow(*object, name) : nullptr;
  }
  return object;
}

// Kept far enough inside the screen for its rim to show.
Rect Spotlight::HoleFor(const Object& object) const {
  return object.WorldRect().Inset(-holeMargin).Intersection(Owner().WorldRect().Inset(holeRim));
}

}  // namespace engine
