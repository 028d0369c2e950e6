#pragma once

#include <optional>

#include "core/Error.hpp"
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

  // The records of the list `key`, each read on its own, so that one which cannot be read costs itself alone:
  // it is logged with the file and its place, and stands as nothing in its place. Nothing for a blank file or
  // one without the list; a list that is no list throws, as `Read` does.
  template <class Record>
  static std::optional<std::vector<std::optional<Record>>> ReadEach(const core::Path& path,
                                                                    std::string_view key) {
    const std::optional<core::JsonValue> json = Parse(path, key);
    if (!json) {
      return std::nullopt;
    }
    std::vector<std::optional<Record>> records;
    for (const core::JsonValue& item : (*json)[key].Items()) {
      records.emplace_back(ReadOne<Record>(item));
    }
    return records;
  }

  // The same, for a reader that takes the file apart itself.
  static std::optional<core::JsonValue> Parse(const core::Path& path, std::string_view key);

 private:
  // Says in the log why an entry is left out.
  static void LeaveOut(const core::Error& failure);

  template <class Record>
  static std::optional<Record> ReadOne(const core::JsonValue& item) {
    try {
      Record record;
      core::ReadJson(item, record);
      return record;
    } catch (const core::Error& failure) {
      LeaveOut(failure);
      return std::nullopt;
    }
  }
};

}  // namespace game
