/*
 * Reads and writes a list of headlines, one a row, and turns failures into log lines. The path is
 * checked first, then the work goes to ReadHeadlines or WriteHeadlines inside a try block, and a
 * failed read gives an empty list. Rows are parsed as one column, so commas and semicolons do not
 * split a headline.
 */
#include "game/content/tables/NewsCSVHandler.hpp"

#include <fstream>

#include "core/Error.hpp"
#include "core/Log.hpp"
#include "core/Strings.hpp"
#include "game/content/tables/CsvReader.hpp"
#include "game/content/tables/CsvWriter.hpp"

namespace game {
namespace {

bool AcceptNewsPath(const core::Path& path) {
  if (path.empty()) {
    core::LogError("[NewsCSVHandler] Path is null or empty.");
  }
  return !path.empty();
}

NewsData ReadHeadlines(const core::Path& path) {
  std::vector<CsvRow> rows = ReadCsv(path, CsvDialect::OneColumn);
  // Just the first row is tested: a headline "News" further down is kept, but in the first row it
  // is taken as the header.
  if (!rows.empty() && NewsCSVHandler::LooksLikeHeader(rows.front().Cell(0).text)) {
    rows.erase(rows.begin());
  }
  NewsData news;
  for (const CsvRow& row : rows) {
    if (!row.IsBlank()) {
      news.items.push_back(row.Cell(0).text);
    }
  }
  return news;
}

void WriteHeadlines(const NewsData& news, const core::Path& path, bool includeHeader) {
  std::string text = fmt::format("{}{}", core::byteOrderMark, includeHeader ? "News\n" : "");
  for (const std::string& headline : news.items) {
    // A bare empty line would be read as no headline at all, and every later key would shift.
    text += (headline.empty() ? R"("")" : NewsCSVHandler::QuoteIfNeeded(headline)) + '\n';
  }
  // A bare name such as news.csv has an empty parent path; making it absolute first gives
  // create_directories a real directory.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  core::WriteFileAtomically(path, text);
}

}  // namespace

NewsData NewsCSVHandler::ReadNewsFromCSV(const core::Path& path) {
  if (!AcceptNewsPath(path)) {
    return {};
  }
  try {
    if (std::filesystem::exists(path)) {
      return ReadHeadlines(path);
    }
    core::LogWarning("[NewsCSVHandler] File not found at: {}", path.string());
  } catch (const std::runtime_error& failure) {
    // Errors of the filesystem library are runtime_errors too, so a failing exists() also ends
    // here.
    core::LogError("[NewsCSVHandler] Failed to read CSV: {}", failure.what());
  }
  return {};
}

void NewsCSVHandler::WriteNewsToCSV(const NewsData* data, const core::Path& path, bool includeHeader) {
  if (data == nullptr) {
    core::LogError("[NewsCSVHandler] Data is null.");
  } else if (AcceptNewsPath(path)) {
    try {
      WriteHeadlines(*data, path, includeHeader);
    } catch (const std::runtime_error& failure) {
      core::LogError("[NewsCSVHandler] Failed to write CSV: {}", failure.what());
    }
  }
}

NewsCSVHandler::Encoding NewsCSVHandler::DetectEncoding(const core::Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw core::Error("{}: cannot be opened", path.string());
  }
  std::string start(core::byteOrderMark.size(), '\0');
  file.read(start.data(), std::ssize(start));
  // A file shorter than the mark leaves zero bytes at the end of start, so it compares unequal and
  // counts as Utf8, as does any other file without the mark.
  return start == core::byteOrderMark ? Encoding::Utf8WithByteOrderMark : Encoding::Utf8;
}

bool NewsCSVHandler::LooksLikeHeader(std::string_view line) {
  std::string_view word = core::Trim(line);
  // For a word of nothing but quotes find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // word becomes empty. The next line must then remove nothing, since its own search would give
  // npos.
  word = word.substr(0, word.find_last_not_of('"') + 1);
  word.remove_prefix(word.empty() ? 0 : word.find_first_not_of('"'));
  return core::EqualsIgnoringCase(word, "News") || core::EqualsIgnoringCase(word, "Text");
}

std::string NewsCSVHandler::Unquote(std::string_view text) {
  return Unquoted(text);
}

std::string NewsCSVHandler::QuoteIfNeeded(std::string_view text) {
  // A headline with a comma or semicolon is quoted although the reader here splits on neither.
  return QuotedIfNeeded(text, ",;");
}

}  // namespace game
