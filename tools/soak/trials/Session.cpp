/*
 * Sets up a game with its player and monkey for one trial, and runs the plain monkey trial. The
 * seed decides the screen size as well as the moves, and the script file collects each command
 * below a first line with the same options.
 */
#include "soak/trials/Session.hpp"

#include <array>

#include "core/Error.hpp"
#include "core/Log.hpp"

namespace soak {
namespace {

playtest::Options PrepareSession(const Trial& trial, const core::Path& startingData) {
  const core::Path data = trial.folder / "data";
  std::filesystem::remove_all(data);
  if (!startingData.empty()) {
    std::filesystem::copy(startingData, data);
  }
  // The seed picks the size in turn: seed 1 gives 2400x1080, and so does seed 5.
  const std::array screens{core::Vec2(1920, 1080), core::Vec2(2400, 1080), core::Vec2(1920, 1200),
                           core::Vec2(1440, 1080)};
  return {.seed = trial.seed,
          .dataFolder = data,
          .size = screens.at(trial.seed % screens.size()),
          .frameSeconds = coarseFrame};
}

}  // namespace

Session::Session(Trial& trial, const core::Path& startingData)
    : options(PrepareSession(trial, startingData)),
      script(trial.ScriptFile()),
      game(options),
      player(game, script, trial.tally),
      monkey(player, trial.seed) {
  // Files are named without their folders, so the line is meant to be run from within the trial's
  // folder.
  script << fmt::format("# playtest --seed {} --size {}x{} --frame {} {}{}\n", options.seed, options.size.x,
                        options.size.y, options.frameSeconds,
                        startingData.empty() ? "" : "--data-dir " + startingData.filename().string() + " ",
                        trial.ScriptFile().filename().string());
}

void RunMonkey(Trial& trial, int moves) {
  std::string complaint;
  // Listens before the session exists, so that complaints during the start are heard too. Only the
  // first is kept, and it is thrown after the move, outside the game's own logging call.
  const core::Subscription listening = core::OnLog([&](core::LogLevel level, std::string_view message) {
    if (level != core::LogLevel::Info && complaint.empty()) {
      complaint = message;
    }
  });
  Session session(trial);
  for (int move = 0; move < moves; ++move) {
    session.monkey.MakeMove();
    if (!complaint.empty()) {
      throw core::Error("the game logged: {}", complaint);
    }
  }
}

}  // namespace soak
