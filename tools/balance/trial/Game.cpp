/*
 * Plays a single game with the chosen style of player and returns what happened in it. The record
 * is filled from two sides: subscriptions note events and log lines as they come, and PlayGame
 * adds the outcome, the longest wait and the final tick.
 */
#include "balance/trial/Game.hpp"

#include "balance/players/CarefulPlayer.hpp"
#include "balance/players/CarelessPlayers.hpp"
#include "core/Log.hpp"

namespace balance {
namespace {

std::unique_ptr<Player> SeatPlayer(playtest::Driver& driver, const GameSetup& setup) {
  if (setup.style == Style::Careful) {
    return std::make_unique<CarefulPlayer>(driver, setup.opening);
  }
  if (setup.style == Style::Reckless) {
    return std::make_unique<RecklessPlayer>(driver, setup.opening);
  }
  return std::make_unique<IdlePlayer>(driver, setup.opening);
}

void NoteLogged(GameRecord& record, core::LogLevel level, std::string_view message) {
  // This test comes before the level, so an empty draw is counted at whatever level it is logged
  // and never becomes a fault.
  if (message.find("filtered out") != std::string_view::npos) {
    ++record.emptyDraws;
  } else if (level >= core::LogLevel::Warning) {
    record.faults.emplace_back(message);
  }
}

auto KeepRecord(GameRecord& record, game::Shared& shared) {
  // Since 0 stands for not yet, a tick once noted is kept: routes at ticks 40 and 90 leave 40.
  const auto noteFirst = [&shared](int& tick) { tick = tick != 0 ? tick : shared.ticksRun.Value(); };
  return std::array{
      core::OnLog(std::bind_front(NoteLogged, std::ref(record))),
      shared.routeAddedEvent.Subscribe([&record, noteFirst] { noteFirst(record.firstRoute); }),
      shared.regionSecured.Subscribe([&record, noteFirst](game::Region&) { noteFirst(record.firstSecured); }),
      shared.captureStarted.Subscribe([&record] { record.hunted = true; }),
      shared.longTickEvent.Subscribe([&record] { ++record.longTicks; }),
      shared.openEventCanvas.Subscribe(
          [&record](const game::ChairmanEvent& event) { record.events.push_back(event.event_title); }),
  };
}

}  // namespace

GameRecord PlayGame(const GameSetup& setup) {
  GameRecord record;
  playtest::Driver driver({.seed = setup.opening.seed, .frameSeconds = coarseFrameSeconds});
  // The subscriptions write into the record by reference, so it is declared before them. They
  // begin before the player is seated, so the start of the game is covered too.
  const auto keeping = KeepRecord(record, driver.Shared());
  try {
    const std::unique_ptr<Player> player = SeatPlayer(driver, setup);
    record.outcome = player->PlayToTheEnd();
    record.longestWait = player->LongestWait();
  } catch (const core::Error& failure) {
    // The outcome stays Undecided and the longest wait 0, but the ticks played so far are still
    // noted below.
    record.faults.emplace_back(failure.what());
  }
  record.ticks = driver.Shared().ticksRun.Value();
  return record;
}

}  // namespace balance
