#include <gmock/gmock.h>

#include <thread>

#include "game/app/ads/AdConsentController.hpp"
#include "game/app/ads/AdsBootstrap.hpp"
#include "game/app/ads/InterstitialPlacementPolicy.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestGame.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

using testing::ElementsAre;

TEST(InterstitialPlacement, ABreakIsAMoveUpByExactlyOneLevel) {
  // A level is a pair such as "sec/a" or "sub/b", and only their number counts: three pairs to two
  // is a break even under another section. In the last row "sec/" lacks its second half and makes
  // no level to leave.
  const std::tuple<std::string, std::string, bool> moves[] = {
      {"sec/a/sub/b/q/c", "sec/x/sub/y", true},
      {"sec/a/sub/b", "sec/a", true},
      {"sec/a", "", true},
      {"sec/a/sub/b", "", false},
      {"sec/a/sub/b", "sec/a/sub/b/q/c", false},
      {"sec/a", "sec/b", false},
      {"sec/", "", false},
  };
  for (const auto& [prev, next, isBreak] : moves) {
    EXPECT_EQ(InterstitialPlacementPolicy::IsNaturalBreak(prev, next), isBreak) << prev << " to " << next;
  }
}

TEST(InterstitialPlacement, KeepsTheGraceTheCooldownAndTheCapAcrossScenes) {
  tests::TestScene app;
  Shared& shared = app.Shared();
  std::vector<int> requests;
  int now = 0;
  const auto counting = shared.adsShowInterstitial.Subscribe([&] { requests.push_back(now); });
  // 28 falls within the grace and 31 has no advert ready. 158 is 118 seconds after the request at
  // 40, too soon, while 161 is 121 seconds after it. 900 would be a fourth request.
  for (const int second : {28, 31, 40, 158, 161, 300, 900}) {
    // Loading the scene again before each move shows that the times and the count are not lost
    // with the scene.
    app.Runtime().tree.LoadScene(app.Runtime().tree.ActiveScene());
    // The exchange stores the new time and gives back the old, so the step is the difference, such
    // as 158 - 40 = 118.
    app.Runtime().Step(static_cast<float>(second - std::exchange(now, second)));
    shared.interstitialReady.Set(second != 31);
    // Entering one level and leaving it again is the natural break that the policy waits for.
    shared.navigationRoute.Set("sec/game");
    shared.navigationRoute.Set("");
  }
  EXPECT_THAT(requests, ElementsAre(40, 161, 300));
}

struct HouseCardTest : testing::Test {
  HouseCardTest() {
    // Consent is given by way of the settings before play begins. The advert is then requested
    // directly, without waiting for a break.
    for (const char* button : {"Settings", "Privacy Options", "Consent Accept", "Close Settings", "Play"}) {
      game.Tap(button);
    }
    game.Wait(0.2F);
    game.Shared().adsShowInterstitial.Raise();
    game.Wait(1);
  }

  tests::TestGame game;
  BoolVariable& paused = game.Shared().paused;
};

TEST_F(HouseCardTest, CoversAndHoldsARunningGameUntilItIsClosed) {
  EXPECT_THAT(game.TappableNames(), ElementsAre("Close Advert"));
  EXPECT_TRUE(paused.Value());
  game.Tap("Close Advert");
  EXPECT_FALSE(paused.Value());
}

TEST_F(HouseCardTest, GivesNoHoldBackToASceneLoadedUnderIt) {
  // The restart replaces the scene in which the card took its hold. Closing the card afterwards
  // must not release the pause of the new scene.
  game.Shared().restartEvent.Raise();
  game.Wait(1);
  game.Tap("Close Advert");
  game.Tap("Name");
  game.Play("steps/create_chairman.play");
  EXPECT_TRUE(paused.Value());
}

// A network that answers only when the test makes it.
struct SilentNetwork final : engine::ConsentProvider, engine::AdProvider {
  void UpdateConsentInfo(const engine::ConsentRequest& /*request*/, engine::AdCallback done) override {
    updated = done;
  }
  // Both forms keep their callback in the same place, so a test answers whichever was asked for
  // last.
  void ShowConsentFormIfRequired(engine::AdCallback done) override { dismissed = done; }
  void ShowPrivacyOptionsForm(engine::AdCallback done) override { dismissed = done; }
  bool CanRequestAds() const override { return allows; }
  bool ArePrivacyOptionsRequired() const override { return true; }

  void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) override {}
  void Initialize(std::function<void()> done) override { done(); }
  // One entry for each request, so the size tells how often a load was tried.
  void LoadInterstitial(const std::string& /*unitId*/, LoadCallback done) override { loads.push_back(done); }

  bool allows = true;
  engine::AdCallback updated;
  engine::AdCallback dismissed;
  std::vector<LoadCallback> loads;
};

struct AdNetworkTest : testing::Test {
  AdNetworkTest() {
    app.Wait(0.1F);
    app.Root().Add<engine::MainThreadContext>();
    app.Root().Add<AdsBootstrap>(network);
    app.Root().Add<AdConsentController>(network);
  }

  // Declared before app, and so destroyed after it: the components in the scene were handed this
  // network.
  SilentNetwork network;
  tests::TestScene app;
  BoolVariable& allowed = app.Shared().adsCanRequestAds;
  tests::LogRecorder log;
};

TEST_F(AdNetworkTest, AnswersFromAnotherThreadAreWrittenOnTheMainOne) {
  network.updated({});
  for (const bool answer : {true, false}) {
    network.allows = answer;
    // Joined at once, so the answer has been given in full before the check below. The variable
    // must still wait for the next frame.
    std::jthread(network.dismissed, engine::AdError()).join();
    EXPECT_NE(allowed.Value(), answer);
    app.Frame();
    EXPECT_EQ(allowed.Value(), answer);
    // Asks for the form again, which stores a fresh callback for the second round.
    app.Shared().privacyOptionsRequested.Raise();
  }
}

TEST_F(AdNetworkTest, AFailedUpdateShowsNoFormAndLoadsNothing) {
  network.updated("offline");
  app.Wait(1);
  // No form was asked for, so no callback was stored, although allows is true and requests would
  // have been permitted.
  EXPECT_FALSE(network.dismissed);
  EXPECT_TRUE(network.loads.empty());
  EXPECT_THAT(log.warnings, ElementsAre("[Consent] Consent info update failed: offline"));
}

TEST_F(AdNetworkTest, AFailedLoadIsNotRepeated) {
  allowed.Set(true);
  app.Frame();
  // Reached without any consent form, since the variable was set by hand. at(0) throws if the
  // frame asked for no load.
  network.loads.at(0)(nullptr, "no fill");
  app.Wait(1);
  EXPECT_EQ(network.loads.size(), 1);
  EXPECT_THAT(log.warnings, ElementsAre("[AdsBootstrap] Interstitial load failed: no fill"));
}

}  // namespace
}  // namespace game
