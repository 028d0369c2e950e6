// libFuzzer's way in. Usage: fuzz --target=NAME (CORPUS_FOLDER | INPUT...) [its own flags]

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>

#include "core/Files.hpp"
#include "game/save/AtomSaveLoadManager.hpp"
#include "game/save/MapSaveLoadManager.hpp"
#include "game/save/RuntimeSaveLoadManager.hpp"
#include "game/save/UpgradeSaveLoadManager.hpp"
#include "soak/fuzz/Absurdities.hpp"
#include "soak/fuzz/Target.hpp"

namespace soak {
namespace {

// Made on first use, so that it ends before the registries that a game leans on.
Target& ChosenTarget(std::string_view flag = "") {
  // The flag matters only on the first call, which LLVMFuzzerInitialize makes. Later calls skip
  // the initializer and get the same target.
  static const std::unique_ptr<Target> target = [flag] {
    const std::map<std::string_view, std::function<std::unique_ptr<Target>()>> targets{
        {"--target=variables", std::bind_front(SaveFileTarget, game::AtomSaveLoadManager::saveFileName)},
        {"--target=buildings", std::bind_front(SaveFileTarget, game::RuntimeSaveLoadManager::saveFileName)},
        {"--target=regions", std::bind_front(SaveFileTarget, game::MapSaveLoadManager::saveFileName)},
        {"--target=upgrades", std::bind_front(SaveFileTarget, game::UpgradeSaveLoadManager::saveFileName)},
        {"--target=records", RecordTarget},
        {"--target=tables", TableTarget}};
    // A run without arguments ends here as well, since its empty flag is not in the map.
    if (!targets.contains(flag)) {
      std::cerr << "The first argument must be one of:\n";
      for (const auto& [known, make] : targets) {
        std::cerr << "  " << known << '\n';
      }
      std::exit(EXIT_FAILURE);
    }
    return targets.at(flag)();
  }();
  return *target;
}

void WriteSamples(Target& target, const core::Path& corpus) {
  // Numbering starts at 1 in each run, so the names repeat and a corpus does not fill up with
  // copies.
  int number = 0;
  for (const std::string& sample : target.Samples()) {
    core::WriteFile(corpus / fmt::format("sample-{}", ++number), sample);
  }
}

}  // namespace
}  // namespace soak

extern "C" {

// libFuzzer defines this one; it is its standard mutation.
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  // Leaves out the program's name. The views point into argv, which lasts as long as the process.
  const std::vector<std::string_view> arguments(*argv + 1, *argv + *argc);
  soak::Target& target = soak::ChosenTarget(arguments.empty() ? "" : arguments.front());
  // Samples are written only if the argument after the flag is a folder, so replaying single input
  // files adds nothing.
  if (arguments.size() > 1 && std::filesystem::is_directory(arguments[1])) {
    soak::WriteSamples(target, arguments[1]);
  }
  return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing is caught here: an exception that leaves Read ends the process, and libFuzzer reports
  // the input.
  soak::ChosenTarget().Read(std::string(data, data + size));
  return 0;
}

// Most changes are to values, since a run through the game is too dear to spend on broken syntax.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  constexpr float shareOfValues = 0.8F;
  // Seeding from the argument makes the same input and seed give the same change.
  core::Random random(seed);
  if (random.Value() < shareOfValues) {
    const std::string changed = soak::WithAbsurdValues({data, data + size}, random);
    // The buffer holds maxSize bytes. A longer result, as lengthening a text easily gives, is
    // dropped, and the input still gets a standard mutation below.
    if (changed.size() <= maxSize) {
      std::ranges::copy(changed, data);
      return changed.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
}
