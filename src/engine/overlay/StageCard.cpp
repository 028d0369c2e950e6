#include "engine/overlay/StageCard.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Math.hpp"
#include "engine/overlay/OverlayLayout.hpp"
#include "engine/scene/Clock.hpp"

namespace engine {
namespace {

constexpr float cardClearance = 40;
constexpr float cardGlideRate = 14;
constexpr float pointerOffCentre = 0.22F;  // A share of the target's height, to spare its caption.
constexpr float pointerBob = 14;
constexpr float pointerBobSeconds = 1.2F;

}  // namespace

const Object* StageCard::WantedControl() const {
  const Object& next = view.nextButton.Owner();
  return next.IsShown() ? &next : view.spotlight.Target();
}

bool StageCard::Settled() const {
  constexpr float settlingSeconds = 0.3F;  // As long as the card takes to make its entrance.
  return restingSeconds >= settlingSeconds;
}

void StageCard::OnCreate() {
  Listen(manager.stageChanged, &StageCard::ShowStage);
  Listen(view.nextButton.clicked, [this] { manager.Fulfil(); });
  ShowStage();
}

void StageCard::Update() {
  constexpr float still = 0.5F;
  const float share = 1 - std::exp(-cardGlideRate * Time().RealDelta());
  MakeRoom(share);
  const Vec2 spot = FitCard();
  const bool resting = glm::distance(spot, lastSpot) < still &&
                       glm::distance(view.card.WorldPosition(), spot) < still && aside.Arrived();
  restingSeconds = resting ? restingSeconds + Time().RealDelta() : 0;
  lastSpot = spot;
  view.card.SetWorldPosition(core::Lerp(view.card.WorldPosition(), spot, share));
  PointAtTarget();
}

// The card is shown afresh for each stage, so that it makes its entrance again.
void StageCard::ShowStage() {
  const Stage* stage = manager.CurrentStage();
  aside.Release();
  Owner().SetActive(stage != nullptr);
  view.card.SetActive(false);
  if (stage == nullptr) {
    return;
  }
  view.heading.SetTerm(manager.RunningTutorial()->heading);
  if (fillIn) {
    view.text.Set(fillIn(terms.Translate(stage->text)));
  } else {
    view.text.SetTerm(stage->text);
  }
  view.nextButton.Owner().SetActive(!stage->AwaitsDeed());
  view.card.SetActive(true);
  restingSeconds = 0;
  view.card.SetWorldPosition(FitCard());
  PointAtTarget();
}

// What the stage would have stand aside may only come on screen after the stage has begun.
void StageCard::MakeRoom(float share) {
  const Stage* stage = manager.CurrentStage();
  if (aside.Taken() == nullptr && stage != nullptr && !stage->aside.empty()) {
    aside.Take(view.spotlight.FindShown(stage->aside));
  }
  aside.Glide(view.card.Size().x + 2 * cardClearance, cardClearance, Owner().WorldRect(), share);
}

// Gives the card the height it needs, and returns the place for it.
Vec2 StageCard::FitCard() {
  Vec2& size = view.card.placement.size;
  size.y =
      frameHeight + view.text.PreferredHeight() + (view.nextButton.Owner().IsActive() ? nextButtonHeight : 0);
  std::vector<Rect> taken = view.spotlight.Holes();
  const Object* target = view.spotlight.Target();
  std::vector<Rect> nearby = view.spotlight.WordsBeside(taken);
  if (aside.Taken() != nullptr) {
    nearby.push_back(aside.Bounds());
  }
  if (const Stage* stage = manager.CurrentStage()) {
    for (const std::string& path : stage->clear) {
      if (const Object* object = view.spotlight.FindShown(path)) {
        nearby.push_back(object->WorldRect());
      }
    }
  }
  // The pointer keeps off all of it but its own target, which is the first hole.
  pointerAvoids = nearby;
  pointerAvoids.insert(pointerAvoids.end(), taken.begin() + (target != nullptr && !taken.empty() ? 1 : 0),
                       taken.end());
  if (target != nullptr) {
    // Room for the pointer, so that a tap on it never lands on the card's buttons.
    taken.push_back(target->WorldRect().Inset(-view.pointer.Size().y / 2));
  }
  return SpotClearOf(taken, size, Owner().WorldRect(), nearby, cardClearance);
}

// The tip stands on the target and the hand hangs below it, or above it when flipped. It points at the middle
// from below, unless the foot of the screen would cut it off, or another spot on the target covers less of
// what the stage speaks of.
StageCard::PointerSpot StageCard::ChoosePointerSpot(const Rect& target) const {
  constexpr std::array<float, 2> acrossShares{0.5F, 0.8F};
  const Vec2 size = view.pointer.Size();
  const Rect screen = Owner().WorldRect();
  const auto handBox = [&](const PointerSpot& spot) {
    const float foot = spot.tip.y - spot.direction * size.y;
    return Rect{{spot.tip.x - size.x / 2, std::min(spot.tip.y, foot)},
                {spot.tip.x + size.x / 2, std::max(spot.tip.y, foot)}};
  };
  std::vector<PointerSpot> spots;
  for (const float direction : {1.0F, -1.0F}) {
    for (const float across : acrossShares) {
      const Vec2 tip{core::Lerp(target.min.x, target.max.x, across),
                     target.Center().y - direction * pointerOffCentre * target.Height()};
      const PointerSpot spot{tip, direction};
      if (const Rect box = handBox(spot); screen.Intersection(box) == box) {
        spots.push_back(spot);
      }
    }
  }
  if (spots.empty()) {
    return {target.Center(), target.min.y - size.y < screen.min.y ? -1.0F : 1.0F};
  }
  // The first of those that cover least.
  return *std::ranges::min_element(
      spots, {}, [&](const PointerSpot& spot) { return SharedAreaWithAll(handBox(spot), pointerAvoids); });
}

void StageCard::PointAtTarget() {
  const Object* target = view.spotlight.Target();
  view.pointer.SetActive(target != nullptr);
  if (target == nullptr) {
    return;
  }
  const PointerSpot spot = ChoosePointerSpot(target->WorldRect());
  const float bob = pointerBob * core::Pulse(static_cast<float>(Time().RealTime()), pointerBobSeconds);
  view.pointer.scale.y = spot.direction;
  view.pointer.SetWorldPosition(spot.tip - Vec2{0, spot.direction * bob});
}

}  // namespace engine
