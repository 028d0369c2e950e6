/*
 * Turns the fields of a saved entry into lines of text and back, and finds the region that an
 * entry's header names. Fields carry no position, so reading must take them in the order in which
 * they were written.
 */
#include "game/world/RuntimeSaveable.hpp"

#include <istream>
#include <ostream>

#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "core/Strings.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"
#include "game/world/SavedNumber.hpp"

namespace game {

void EntryWriter::operator()(std::string_view key, const std::string& text) const {
  writer << key << ':' << text << '\n';
}

void EntryWriter::operator()(float number) const {
  writer << core::FloatText(number) << '\n';
}

// No count is written, so such a list has to be the last field of its entry.
void EntryWriter::operator()(const std::vector<std::string>& lines) const {
  for (const std::string& line : lines) {
    writer << line << '\n';
  }
}

void EntryReader::operator()(std::string_view key, std::string& text) const {
  std::string line;
  std::getline(reader, line);
  const std::string prefix = std::string(key) + ':';
  // The line is used up even when its key differs, so later fields do not move up.
  text = line.starts_with(prefix) ? line.substr(prefix.size()) : "";
}

void EntryReader::operator()(float& number) const {
  std::string line;
  std::getline(reader, line);
  // "1,5" is read as "1.5".
  if (const std::optional<float> read = core::ParseFloat(core::ReplaceAll(line, ",", "."))) {
    number = WithinReason(*read);
  }
}

void EntryReader::operator()(std::vector<std::string>& lines) const {
  lines.clear();
  for (std::string line; std::getline(reader, line);) {
    lines.push_back(std::move(line));
  }
}

Region& RuntimeSaveableHelper::RegionOf(const Header& header) {
  Region* region = GameManager::FindRegionByName(header.regionId);
  if (region == nullptr) {
    throw core::Error("There is no region '{}'", header.regionId);
  }
  return *region;
}

Region& RuntimeSaveableHelper::VacantRegionOf(const Header& header) {
  // An unknown region throws here, before vacancy is asked about.
  Region& region = RegionOf(header);
  if (!region.IsVacant()) {
    throw core::Error("'{}' already has a laboratory", region.RegionName());
  }
  return region;
}

}  // namespace game
