#pragma once

#include <optional>

#include "core/Files.hpp"
#include "core/Record.hpp"

namespace game {

// Reads and writes the files of a saved game.
class SaveIO {
 public:
  // Writes UTF-8 with a byte order mark. On failure it logs why, and the earlier file stays whole.
  static bool WriteAtomic(const core::Path& path, std::string_view json);

  // Nothing for a blank file or one without the list `key`. Throws an Error that names the file when it
  // cannot be read, is far too large to be a save, or holds the wrong kind of value.
  template <class Root>
  static std::optional<Root> Read(const core::Path& path, std::string_view key) {
    const std::optional<core::JsonValue> json = Parse(path, key);
    if (!json) {
      return std::nullopt;
    }
    Root root;
    core::ReadJson(*json, root);
    return root;
  }

  // The same, for a reader that takes the file apart itself.
  static std::optional<core::JsonValue> Parse(const core::Path& path, std::string_view key);
};

}  // namespace game
