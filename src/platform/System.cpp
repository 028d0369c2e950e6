/*
 * Answers the game's questions to the operating system: where its files are, what it runs on, and
 * how to open a link or take typed text. A missing folder throws, since the game cannot go on
 * without it, while a link that will not open is only logged. The build id is read from the
 * running executable's own memory, through the dynamic loader.
 */
#include "platform/System.hpp"

#include <fmt/format.h>
#include <link.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>
#include <span>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "platform/Sdl.hpp"

namespace platform {
namespace {

// The digest of the executable that the linker left in one of these notes, or nothing.
std::string BuildIdAmong(std::span<const unsigned char> notes) {
  // Names and contents in a note are padded to four bytes: 5 becomes (5 + 3) / 4 * 4 = 8, and 4
  // stays 4.
  const auto padded = [](std::size_t size) { return (size + 3) / 4 * 4; };
  while (notes.size() >= sizeof(ElfW(Nhdr))) {
    const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(notes.data());
    // Steps over the header and the name, so that the contents come first in what is left.
    notes = notes.subspan(sizeof(note) + padded(note.n_namesz));
    if (note.n_type == NT_GNU_BUILD_ID) {
      return fmt::format("{:02x}", fmt::join(notes.first(note.n_descsz), ""));
    }
    notes = notes.subspan(padded(note.n_descsz));
  }
  return {};
}

std::string BuildId() {
  std::string id;
  const auto readFirstModule = [](dl_phdr_info* executable, std::size_t /*size*/, void* found) {
    for (const auto& segment : std::span(executable->dlpi_phdr, executable->dlpi_phnum)) {
      if (segment.p_type == PT_NOTE) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
        const auto* notes = reinterpret_cast<const unsigned char*>(executable->dlpi_addr + segment.p_vaddr);
        *static_cast<std::string*>(found) += BuildIdAmong({notes, segment.p_memsz});
      }
    }
    // Anything but zero ends the walk. The loader reports the executable first, so the libraries
    // after it are not looked at.
    return 1;
  };
  dl_iterate_phdr(readFirstModule, &id);
  return id;
}

}  // namespace

core::Path AssetFolder() {
  const Owned<char, SDL_free> executableFolder(SDL_GetBasePath());
  if (!executableFolder) {
    throw core::Error("Cannot find the game's own folder: {}", SDL_GetError());
  }
  // With the executable in /opt/game/bin/, this gives /opt/game/share/black-ledger.
  return (core::Path(executableFolder.get()) / "../share/black-ledger").lexically_normal();
}

core::Path UserDataFolder() {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "black-ledger"));
  if (!folder) {
    throw core::Error("Cannot make a data folder (name one with --data-dir): {}", SDL_GetError());
  }
  return folder.get();
}

engine::SystemInfo DescribeSystem(std::string appVersion) {
  utsname kernel{};
  uname(&kernel);
  std::string model;
  // A file that cannot be opened leaves the model empty, and the processor's architecture is given
  // in its place.
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return {std::move(appVersion), BuildId(), fmt::format("{} {}", kernel.sysname, kernel.release),
          model.empty() ? kernel.machine : model};
}

void ReturnLargeBlocksWhenFreed() {
  // 524288 bytes, which a picture of 512x256 reaches at four bytes a pixel. From there on a block
  // gets its own mapping, which is unmapped when freed. Setting the threshold also stops glibc
  // from raising it as such blocks are freed.
  constexpr int largeBlock = 512 * 1024;
  mallopt(M_MMAP_THRESHOLD, largeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * largeBlock);
}

void SystemDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    core::LogWarning("Cannot open {}: {}", url, SDL_GetError());
  }
}

void SystemDevice::ShowKeyboard(bool show) {
  show ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
