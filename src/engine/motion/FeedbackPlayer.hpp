#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {

// A named set of things to see and hear in answer to something, each after its own delay.
class FeedbackPlayer final : public Component {
 public:
  struct Feedback {
    std::function<void()> play;
    float delay = 0;
  };

  FeedbackPlayer(Object& owner, std::string name, std::vector<Feedback> feedbacks)
      : Component(owner), name(std::move(name)), feedbacks(std::move(feedbacks)) {}

  const std::string name;

  void PlayFeedbacks() {
    for (const Feedback& feedback : feedbacks) {
      StartRoutine(PlayWhenDue(feedback));
    }
  }

 private:
  static Routine PlayWhenDue(Feedback feedback) {
    if (feedback.delay > 0) {
      co_await Seconds{feedback.delay};
    }
    feedback.play();
  }

  std::vector<Feedback> feedbacks;
};

}  // namespace engine
