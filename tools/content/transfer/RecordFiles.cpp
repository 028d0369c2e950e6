/*
 * Writes records as numbered JSON files and reports what a trip through a table loses.
 * WriteInLoadOrder names the files and hands each to WriteRecordFile, while WarnOfLostFields
 * compares two JSON texts of one record.
 */
#include "content/transfer/RecordFiles.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "engine/services/Resources.hpp"

namespace tools {
namespace {

// The title's letters and digits in lower case, each word after an underscore.
std::string FileNameWords(std::string_view title) {
  constexpr std::size_t longestTitle = 60;
  std::string words;
  bool inWord = false;
  for (const unsigned char character : title.substr(0, longestTitle)) {
    if (std::isalnum(character) != 0) {
      words += inWord ? "" : "_";
      words += static_cast<char>(std::tolower(character));
      // An apostrophe neither appears nor ends the word, so "Don't Panic!" becomes "_dont_panic".
      inWord = true;
    } else if (character != '\'') {
      inWord = false;
    }
  }
  return words;
}

}  // namespace

void WriteRecordFile(const core::Path& file, const std::string& json) {
  // A bare file name has an empty parent path; making it absolute first gives create_directories a
  // real folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  core::WriteFile(file, json + '\n');
}

void WriteInLoadOrder(const std::vector<RecordFile>& files, const core::Path& folder) {
  // Checked before anything is written, so a refused import leaves the folder as it was.
  if (!engine::Resources(std::filesystem::absolute(folder)).LoadTexts("").empty()) {
    throw core::Error("{}: already holds records; remove them or import into a new folder", folder.string());
  }
  constexpr std::size_t fewestDigits = 3;
  // Equal widths make the names sort by position: up to 1000 files need three digits, 1001 need
  // four. `files` must not be empty, since size() - 1 would wrap round.
  const std::size_t digits = std::max(fewestDigits, std::to_string(files.size() - 1).size());
  for (std::size_t index = 0; index < files.size(); ++index) {
    const std::string name = fmt::format("{:0{}}{}.json", index, digits, FileNameWords(files[index].title));
    WriteRecordFile(folder / name, files[index].json);
  }
}

void WarnOfLostFields(const core::Path& file, const std::string& json, const std::string& jsonReadBack) {
  const auto record = nlohmann::json::parse(json);
  const auto readBack = nlohmann::json::parse(jsonReadBack);
  for (const auto& field : record.items()) {
    // Top-level fields are compared whole, so a loss deep inside a list is reported under the
    // list's name.
    if (field.value() != readBack.at(field.key())) {
      core::LogWarning("{}: {} holds something that the table has no column for", file.string(), field.key());
    }
  }
}

}  // namespace tools
