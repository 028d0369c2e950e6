#pragma once

#include <functional>

#include "engine/overlay/Aside.hpp"
#include "engine/overlay/OverlayManager.hpp"
#include "engine/overlay/Spotlight.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// Shows the current stage's text on a card that keeps clear of what is lit, and a pointer on the control to
// tap. Its object holds all of the overlay, and is shown only while a stage is.
class StageCard final : public Component {
 public:
  struct View {
    Spotlight& spotlight;
    Object& card;
    Text& heading;
    Text& text;
    Button& nextButton;  // For the stages that only want reading.
    Object& pointer;     // Its pivot is its tip.
  };

  StageCard(Object& owner, OverlayManager& manager, const View& view)
      : Component(owner), manager(manager), view(view) {}

  // What the card needs beyond the height of its text, and what the button adds to that.
  float frameHeight = 0;
  float nextButtonHeight = 0;

  // Fills in the placeholders of a stage's text once it is translated. The text then stays in the language
  // it was shown in, which cannot change while a stage holds the screen.
  std::function<std::string(std::string)> fillIn;

  // What a player who does as the stage says would tap; null when there is only waiting to do.
  const Object* WantedControl() const;
  // Whether the card stands where it belongs, and the lit things stood still for it.
  bool Settled() const;

 private:
  void OnCreate() override;
  void Update() override;
  // After whatever moves the lit objects in the same frame.
  int ExecutionOrder() const override { return 2; }

  void ShowStage();
  void MakeRoom(float share);
  Vec2 FitCard();
  struct PointerSpot {
    Vec2 tip;
    float direction = 1;  // 1 when the hand hangs below its tip.
  };
  void PointAtTarget();
  PointerSpot ChoosePointerSpot(const Rect& target) const;

  OverlayManager& manager;
  Terms& terms = Service<Terms>();
  View view;
  Aside aside;
  std::vector<Rect> pointerAvoids;
  Vec2 lastSpot;
  float restingSeconds = 0;
};

}  // namespace engine
