#pragma once

#include "engine/motion/FeedbackPlayer.hpp"
#include "game/state/GameComponent.hpp"
#include "game/world/Prices.hpp"
#include "game/world/Region.hpp"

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
    (CanAfford(LabPrice(shared)) ? feedbacks.addLabSuccessFeedbacks : feedbacks.addLabFailureFeedbacks)
        .PlayFeedbacks();
  }

  void UpgradeLabButtonPressed() {
    (CanAfford(UpgradePrice()) ? feedbacks.upgradeLabSuccessFeedbacks : feedbacks.upgradeLabFailureFeedbacks)
        .PlayFeedbacks();
  }

  void AddRouteButtonPressed() {
    if (routeModeEnabled.Value()) {
      routeModeEnabled.Set(false);
      feedbacks.routeModeDisabledFeedbacks.PlayFeedbacks();
    } else if (CanAfford(RoutePrice())) {
      routeModeEnabled.Set(true);
      feedbacks.routeModeEnabledFeedbacks.PlayFeedbacks();
    } else {
      feedbacks.routeModeEnabledFailedFeedbacks.PlayFeedbacks();
    }
  }

 private:
  // Equal amounts are too little. A price that cannot be had is never met.
  bool CanAfford(std::optional<float> price) const { return price && *price < moneyAmount.Value(); }

  // Of the selected region's laboratory, and of the shortest route from that region.
  std::optional<float> UpgradePrice() const {
    const Region* region = selectedRegion.Value();
    return region != nullptr && region->regionLab ? LabUpgradeInvoice(*region).total : std::nullopt;
  }
  std::optional<float> RoutePrice() const {
    const Region* region = selectedRegion.Value();
    return region != nullptr ? std::optional(LeastRoutePrice(shared, *region)) : std::nullopt;
  }

  FloatVariable& moneyAmount = shared.currentMoney;
  RegionVariable& selectedRegion = shared.selectedRegion;
  BoolVariable& routeModeEnabled = shared.routeModeEnabled;

  Feedbacks feedbacks;
};

}  // namespace game
