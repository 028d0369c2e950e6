#pragma once

#include <string>
#include <string_view>

#include "core/Files.hpp"
#include "game/content/NewsData.hpp"

namespace game {

// The news table: one headline a row, under an optional header. Reading and writing log their failures
// and never throw.
struct NewsCSVHandler {
  enum class Encoding { Utf8, Utf8WithByteOrderMark };

  static NewsData ReadNewsFromCSV(const core::Path& path);
  static void WriteNewsToCSV(const NewsData* data, const core::Path& path, bool includeHeader);

  // Throws an Error when the file cannot be opened.
  static Encoding DetectEncoding(const core::Path& path);

  static bool LooksLikeHeader(std::string_view line);
  static std::string Unquote(std::string_view text);
  static std::string QuoteIfNeeded(std::string_view text);
};

}  // namespace game
