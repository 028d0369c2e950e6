#pragma once

#include <string_view>
#include <vector>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Record.hpp"
#include "engine/services/Resources.hpp"

namespace game {

// The records at or below `folder`, in load order, each knowing its file. An invalid file logs an error and
// ends the folder: skipping it would give every later record the keys of another.
template <class Record>
std::vector<Record> LoadRecords(const engine::Resources& resources, std::string_view folder) {
  std::vector<Record> records;
  try {
    for (const engine::TextAsset& file : resources.LoadTexts(folder)) {
      records.push_back(core::FromJson<Record>(file.text, file.source));
      records.back().textAssetPath = file.source;
    }
  } catch (const core::Error& failure) {
    core::Log(core::LogLevel::Error, failure.what());
  }
  return records;
}

// The record in the file `name`. A missing or invalid file logs an error and gives a default record.
template <class Record>
Record LoadRecord(const engine::Resources& resources, std::string_view name) {
  try {
    const engine::TextAsset file = resources.LoadText(name);
    return core::FromJson<Record>(file.text, file.source);
  } catch (const core::Error& failure) {
    core::Log(core::LogLevel::Error, failure.what());
    return {};
  }
}

}  // namespace game
