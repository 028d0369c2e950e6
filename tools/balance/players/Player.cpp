/*
 * Plays one game from the menu to its end by tapping the running app. The constructor starts the
 * game, subscribes to the events that settle the outcome, and builds the laboratory. PlayToTheEnd
 * then repeats Step, which tries the most pressing thing first: a pause, an open region panel, a
 * look at the map, a bubble, and otherwise a frame. Derived players supply LookAtMap and may
 * override Respond.
 */
#include "balance/players/Player.hpp"

#include "game/events/ResponseRules.hpp"
#include "game/world/GameManager.hpp"

namespace balance {
namespace {

constexpr int ticksBetweenLooks = 10;
constexpr int longestGame = 20'000;
constexpr float longestWait = 3;

}  // namespace

// Members are initialised in the order of their declaration, so StartedGame has the game running
// before board and bubble are made from the driver. The callbacks below capture this, so a player
// must stay where it was built.
Player::Player(playtest::Driver& driver, const Opening& opening)
    : driver(driver),
      hands(StartedGame(driver, opening.personality)),
      board(driver),
      whim(opening.seed),
      bubble(driver.Find<game::RewardBubble>()) {
  game::Shared& shared = driver.Shared();
  watching.push_back(
      shared.openEventCanvas.Subscribe([this](game::ChairmanEvent& event) { openEvent = &event; }));
  watching.push_back(shared.winEvent.Subscribe([this] { outcome = Outcome::Won; }));
  watching.push_back(shared.loseEvent.Subscribe(
      [this] { outcome = board.shared.loyalty.Value() < 0 ? Outcome::LoyaltyRanOut : Outcome::Captured; }));

  const game::Region* home = game::GameManager::FindRegionByName(opening.region);
  if (home == nullptr) {
    throw core::Error("there is no region '{}'", opening.region);
  }
  hands.BuildLaboratory(*home);
}

void Player::Step() {
  const game::Shared& shared = board.shared;
  if (shared.paused.Value()) {
    GetGameMoving();
  } else if (shared.selectedRegion.Value() != nullptr) {
    // The region's panel hides half the map.
    driver.Tap("Sea");
  } else if (shared.ticksRun.Value() >= nextLook) {
    // After an errand nextLook stays put, so the next free step looks again. With nextLook at 20,
    // two errands leave it at 20 and the first idle look moves it to 30.
    nextLook += LookAtMap() ? 0 : ticksBetweenLooks;
  } else if (!ReachForBubble()) {
    driver.Frame();
  }
}

Outcome Player::PlayToTheEnd() {
  while (outcome == Outcome::Undecided && board.shared.ticksRun.Value() < longestGame) {
    Step();
  }
  return outcome;
}

void Player::Respond(const game::ChairmanEvent& /*event*/, const std::vector<int>& offered) {
  hands.Answer(whim.Pick(offered));
}

Hands Player::StartedGame(playtest::Driver& driver, game::Personality personality) {
  Hands hands(driver);
  hands.StartGame(personality);
  return hands;
}

void Player::GetGameMoving() {
  const auto actOnWhatIsShown = [this] {
    if (outcome != Outcome::Undecided || driver.TryTap("Dismiss")) {
      return true;
    }
    if (!board.shared.eventOpen.Value()) {
      return driver.TryTap("Play");
    }
    const std::vector<int> offered = OfferedResponses();
    if (!offered.empty()) {
      Respond(*openEvent, offered);
    }
    return !offered.empty();
  };
  // Ticks cannot measure this wait, as the game is paused, so it adds up the clock's real time.
  // Buttons that cannot be tapped yet get some frames to become ready.
  for (float waited = 0; !actOnWhatIsShown(); waited += driver.Runtime().tree.clock.RealDelta()) {
    if (waited > longestWait) {
      throw core::Error("the game stands paused with nothing to release it");
    }
    driver.Frame();
  }
}

std::vector<int> Player::OfferedResponses() const {
  std::vector<int> offered;
  for (int response = 0; response < game::responsesPerEvent; ++response) {
    if (driver.CanTap(Hands::ResponseName(response))) {
      offered.push_back(response);
    }
  }
  return offered;
}

bool Player::ReachForBubble() {
  const bool isUp = bubble.Owner().IsActive();
  // The whim is drawn once, when the bubble appears. Drawn at every frame, a share of 0.5 would
  // soon catch nearly every bubble. When the bubble goes, the wish goes with it.
  if (std::exchange(bubbleWasUp, isUp) != isUp) {
    wantsBubble = isUp && whim.Value() < bubbleShare;
  }
  const bool caught = wantsBubble && driver.TryTap("Reward Bubble");
  wantsBubble = wantsBubble && !caught;
  return caught;
}

}  // namespace balance
