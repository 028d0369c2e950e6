/*
 * Writes the text of a save and parses a save for the header's read templates. A failed write is
 * logged and returned as false, while Parse throws on an oversized file and returns nothing for a
 * blank one.
 */
#include "game/save/SaveIO.hpp"

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Strings.hpp"

namespace game {

bool SaveIO::WriteAtomic(const core::Path& path, std::string_view json) {
  try {
    core::WriteFileAtomically(path, std::string(core::byteOrderMark).append(json));
    return true;
  } catch (const core::Error& failure) {
    core::LogError("[SaveIO] Failed to write '{}': {}", path.string(), failure.what());
    return false;
  }
}

void SaveIO::LeaveOut(const core::Error& failure) {
  core::LogWarning("{}; that entry is left out, and the rest still loads", failure.what());
}

std::optional<core::JsonValue> SaveIO::Parse(const core::Path& path, std::string_view key) {
  // Over ten times the largest real file, and too little to describe a world that would stall the game.
  constexpr std::size_t maxBytes = std::size_t{256} << 10U;
  const std::string text = core::ReadTextFile(path);
  // The limit is 256 * 1024 = 262144 bytes, and a file of exactly that size still passes.
  if (text.size() > maxBytes) {
    throw core::Error("{}: too large to be a saved game", path.string());
  }
  if (core::Trim(text).empty()) {
    return std::nullopt;
  }
  const auto json = core::JsonValue::Parse(text, path.string());
  const std::optional<core::JsonValue> list = json.IsNull() ? std::nullopt : json.Find(key);
  // Returns the whole document, not the list, so callers look up `key` again; an empty list still
  // counts as present.
  return list && !list->IsNull() ? std::optional(json) : std::nullopt;
}

}  // namespace game
