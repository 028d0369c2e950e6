/*
 * Fuzzes one file of a saved game. The constructor plays up to a well-filled game and keeps a copy
 * of its data folder; each Read restores that copy, puts the input in place of the one file,
 * relaunches and plays a short tour. One driver serves all inputs, so the restoring is what keeps
 * one from leaking into the next.
 */
#include <ostream>

#include "game/state/SceneIndex.hpp"
#include "soak/fuzz/Target.hpp"
#include "soak/monkey/Invariants.hpp"
#include "soak/monkey/Player.hpp"

namespace soak {
namespace {

// Events come soon and regions fall quickly, so that a few days show what a loaded value does to them.
constexpr std::string_view buildUp[] = {("include " SCRIPT_STEPS "/new_game.play"),
                                        ("include " SCRIPT_STEPS "/rich_game.play"),
                                        "set controlGainPerTick 0.3",
                                        "ticks 4",
                                        "set longTickInterval 4",
                                        "set longTickCounter 0",
                                        "suspend"};

class SaveFile final : public Target {
 public:
  explicit SaveFile(std::string_view fileName) : file(game.DataFolder() / fileName) {
    for (const std::string_view command : buildUp) {
      player.Do(command);
    }
    // Must follow the build-up, whose last command is the suspend. Without options, copy takes
    // only the files directly in the folder.
    std::filesystem::copy(game.DataFolder(), intact.Location());
  }

  // Reads the live file, which Read overwrites, so this belongs before the first input.
  std::vector<std::string> Samples() override { return {core::ReadTextFile(file)}; }

  void Read(std::string_view input) override {
    game.Runtime().tree.LoadScene(game::scene_index::mainMenu);
    game.Frame();
    // The folder is emptied first because copy fails on a file that already exists, and the input
    // goes in last or the intact file would be in its place.
    std::filesystem::remove_all(game.DataFolder());
    std::filesystem::copy(intact.Location(), game.DataFolder());
    core::WriteFile(file, input);
    game.Relaunch();

    player.Do("tap Continue");
    player.FindWayBack();
    for (const std::string_view command : tour) {
      player.Do(command);
      CheckDrawing(game);
    }
    player.FindWayBack();
  }

 private:
  static constexpr std::string_view tour[] = {"tap? Central Africa", "wait 1", "tap? Upgrades", "suspend"};

  // The order of these members matters: the player is built from the three before it, and the
  // file's path is made from the game's folder.
  playtest::Driver game{{.frameSeconds = coarseFrame}};
  // A stream without a buffer discards what is written to it.
  std::ostream noScript{nullptr};
  Tally tally;
  Player player{game, noScript, tally};
  core::TemporaryFolder intact;
  core::Path file;
};

}  // namespace

std::unique_ptr<Target> SaveFileTarget(std::string_view fileName) {
  return std::make_unique<SaveFile>(fileName);
}

}  // namespace soak
