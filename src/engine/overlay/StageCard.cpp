#include "engine/overlay/StageCard.hpp"

#include <glm/geometric.hpp>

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
  view.text.SetTerm(stage->text);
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
  if (const Object* target = view.spotlight.Target()) {
    // Room for the pointer, so that a tap on it never lands on the card's buttons.
    taken.push_back(target->WorldRect().Inset(-view.pointer.Size().y / 2));
  }
  std::vector<Rect> nearby = view.spotlight.WordsBeside(taken);
  if (aside.Taken() != nullptr) {
    nearby.push_back(aside.Bounds());
  }
  return SpotClearOf(taken, size, Owner().WorldRect(), nearby, cardClearance);
}

void StageCard::PointAtTarget() {
  const Object* target = view.spotlight.Target();
  view.pointer.SetActive(target != nullptr);
  if (target == nullptr) {
    return;
  }
  // It points from below, unless the foot of the screen would cut it off.
  const Rect rect = target->WorldRect();
  const float direction = rect.min.y - view.pointer.Size().y < Owner().WorldRect().min.y ? -1 : 1;
  const float bob = pointerBob * core::Pulse(static_cast<float>(Time().RealTime()), pointerBobSeconds);
  view.pointer.scale.y = direction;
  view.pointer.SetWorldPosition(rect.Center() -
                                Vec2{0, direction * (pointerOffCentre * rect.Height() + bob)});
}

}  // namespace engine
