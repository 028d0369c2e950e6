#pragma once

#include "engine/motion/FeedbackPlayer.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// Answers three buttons with a feedback that says whether their price can be met. It buys nothing.
class RegionPanel final : public GameComponent {
 public:
  struct Feedbacks {
    engine::FeedbackPlayer& addLabSuccessFeedbacks;
    engine::FeedbackPlayer& addLabFailureFeedbacks;
    engine::FeedbackPlayer& upgradeLabSuccessFeedbacks;
    engine::FeedbackPlayer& upgradeLabFailureFeedbacks;
    engine::FeedbackPlayer& routeModeEnabledFeedbacks;
    engine::FeedbackPlayer& routeModeDisabledFeedbacks;
    engine::FeedbackPlayer& routeModeEnabledFailedFeedbacks;
  };

  RegionPanel(Object& owner, const Feedbacks& feedbacks) : GameComponent(owner), feedbacks(feedbacks) {}

  void AddLabButtonPressed() {
    (CanAfford(laboratoryCost) ? feedbacks.addLabSuccessFeedbacks : feedbacks.addLabFailureFeedbacks)
        .PlayFeedbacks();
  }

  void UpgradeLabButtonPressed() {
    (CanAfford(upgradeLabCost) ? feedbacks.upgradeLabSuccessFeedbacks : feedbacks.upgradeLabFailureFeedbacks)
        .PlayFeedbacks();
  }

  void AddRouteButtonPressed() {
    if (routeModeEnabled.Value()) {
      routeModeEnabled.Set(false);
      feedbacks.routeModeDisabledFeedbacks.PlayFeedbacks();
    } else if (CanAfford(routeCost)) {
      routeModeEnabled.Set(true);
      feedbacks.routeModeEnabledFeedbacks.PlayFeedbacks();
    } else {
      feedbacks.routeModeEnabledFailedFeedbacks.PlayFeedbacks();
    }
  }

 private:
  bool CanAfford(const FloatVariable& price) const { return price.Value() < moneyAmount.Value(); }

  FloatVariable& moneyAmount = shared.currentMoney;
  FloatVariable& laboratoryCost = shared.labCost;
  FloatVariable& upgradeLabCost = shared.upgradeLabCost;
  FloatVariable& routeCost = shared.routeBaseCost;
  BoolVariable& routeModeEnabled = shared.routeModeEnabled;

  Feedbacks feedbacks;
};

}  // namespace game
