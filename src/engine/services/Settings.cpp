/*
 * Keeps a table of numbers in memory and mirrors it to a JSON file. The constructor fills the
 * table once, getters read only the table, and a setter that changes something rewrites the whole
 * file.
 */
#include "engine/services/Settings.hpp"

#include "core/Error.hpp"
#include "core/Json.hpp"
#include "core/Log.hpp"
#include "core/Math.hpp"

namespace engine {

Settings::Settings(core::Path file) : file(std::move(file)) {
  try {
    Load();
  } catch (const core::Error& failure) {
    core::LogWarning("[Settings] Using the default settings. {}", failure.what());
    // Load may have stored some keys before it met a bad one, so these go too.
    values.clear();
  }
}

int Settings::GetInt(const std::string& key, int fallback) const {
  return core::TruncateToInt(GetFloat(key, static_cast<float>(fallback)));
}

float Settings::GetFloat(const std::string& key, float fallback) const {
  return values.contains(key) ? values.at(key) : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
  SetFloat(key, static_cast<float>(value));
}

void Settings::SetFloat(const std::string& key, float value) {
  // A key not yet present is stored even when its value equals a caller's fallback.
  if (!values.contains(key) || values.at(key) != value) {
    values[key] = value;
    Store();
  }
}

void Settings::Load() {
  if (std::error_code unreadable; !std::filesystem::exists(file, unreadable)) {
    return;
  }
  const auto json = core::JsonValue::Parse(core::ReadTextFile(file), file.string());
  for (const std::string& key : json.Keys()) {
    values[key] = json[key].AsFloat();
  }
}

void Settings::Store() const {
  core::JsonBuilder json;
  for (const auto& [key, value] : values) {
    json.AddKey(key).Set(value);
  }
  // After a failed write the new value still holds in memory, and the next change writes the full
  // table again.
  try {
    core::WriteFileAtomically(file, json.Text(core::JsonLayout::Indented));
  } catch (const core::Error& failure) {
    core::LogError("[Settings] Could not store the settings. {}", failure.what());
  }
}

}  // namespace engine
