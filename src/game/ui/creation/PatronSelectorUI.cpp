/*
 * Slides patron portraits in and out as the player steps through patrons or changes personality.
 * The portraits lie in one flat list, and `PortraitFor` finds the one on show from the two shared
 * selections. `Turn` moves by a whole patron and `OnPersonalityChanged` moves within one. Both
 * leave the motion to `Glide`, whose tween id lets `Turn` ignore a press during a slide.
 */
#include "game/ui/creation/PatronSelectorUI.hpp"

#include "game/state/Personality.hpp"

namespace game {
namespace {

constexpr int portraitsPerPatron = allPersonalities.size();
constexpr float leftWingX = -800;
constexpr float rightWingX = -300;
constexpr float glideSeconds = 0.4F;

}  // namespace

void PatronSelectorUI::OnLeftButtonPressed() {
  Turn(-portraitsPerPatron, rightWingX, leftWingX);
}

void PatronSelectorUI::OnRightButtonPressed() {
  Turn(portraitsPerPatron, leftWingX, rightWingX);
}

void PatronSelectorUI::LoadPatrons() {
  for (const engine::Picture picture : Service<engine::Resources>().LoadPictures(patronDataPath)) {
    Object& copy = Owner().Instantiate(patronPrefab);
    engine::Image& portrait = *patrons.emplace_back(copy.Get<engine::Image>());
    portrait.picture = picture;
    if (patrons.size() > 1) {
      portrait.color.a = 0;
      copy.SetLocalPosition({rightWingX, copy.LocalPosition().y});
    }
  }
}

int PatronSelectorUI::SafeIndex(int i) const {
  const int count = static_cast<int>(patrons.size());
  // `%` keeps the sign of its left side, hence the added count: with 9 portraits, -3 stays -3,
  // then becomes 6. The list must not be empty, as its size is the divisor.
  return (i % count + count) % count;
}

void PatronSelectorUI::OnPersonalityChanged() {
  const int before = selectedPersonality.Previous();
  const int now = selectedPersonality.Value();
  if (before >= 0 && now >= 0) {
    engine::Sequence crossFade = tweens.NewSequence(Owner());
    Glide(crossFade, PortraitFor(before), now > before ? leftWingX : rightWingX, 0);
    Glide(crossFade, PortraitFor(now), shownX, 1);
  }
}

void PatronSelectorUI::OnStart() {
  // The portraits must exist before the watch begins, because its handler indexes them.
  LoadPatrons();
  Watch(selectedPersonality, &PatronSelectorUI::OnPersonalityChanged);
}

void PatronSelectorUI::Turn(int step, float exitX, float entryX) {
  // A cross-fade between personalities does not set `busy`, so the tween id is checked too.
  if (busy || tweens.IsPlaying(TransitionId)) {
    return;
  }
  busy = true;
  engine::Sequence turn = tweens.NewSequence(Owner());
  turn.OnComplete([this] { busy = false; });

  Glide(turn, PortraitFor(selectedPersonality.Value()), exitX, 0);
  // This must stand between the two `PortraitFor` calls: the one above finds the old patron's
  // portrait, the one below the new one's.
  selectedPatron.Set(SafeIndex(selectedPatron.Value() + step));

  engine::Image& next = PortraitFor(selectedPersonality.Value());
  next.Owner().SetLocalPosition({entryX, 0});
  Glide(turn, next, shownX, 1);
}

void PatronSelectorUI::Glide(engine::Sequence& transition, engine::Image& portrait, float x, float alpha) {
  for (engine::Tween* tween : {&tweens.MoveLocalX(portrait.Owner(), x, glideSeconds),
                               &tweens.To(portrait.Owner(), portrait.color.a, alpha, glideSeconds)}) {
    tween->id = TransitionId;
    transition.Join(*tween);
  }
}

engine::Image& PatronSelectorUI::PortraitFor(int personality) const {
  return *patrons[static_cast<std::size_t>(SafeIndex(selectedPatron.Value() + personality))];
}

}  // namespace game
