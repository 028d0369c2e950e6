#pragma once

#include <string>
#include <vector>

#include "core/Files.hpp"

namespace tools {

// A record ready to be written, whatever its kind.
struct RecordFile {
  std::string title;
  std::string json;
};

// Creates the folders that lead to it.
void WriteRecordFile(const core::Path& file, const std::string& json);

// Names each file for its position and title: "007_open_up.json". Throws an Error when the folder already
// holds records, which would load among the new ones and may hold fields that no table has.
void WriteInLoadOrder(const std::vector<RecordFile>& files, const core::Path& folder);

void WarnOfLostFields(const core::Path& file, const std::string& json, const std::string& jsonReadBack);

}  // namespace tools
