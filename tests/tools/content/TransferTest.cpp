/*
 * Carries game content from JSON records to a table and back, and checks what survives, what is
 * refused and what is left on disk. TableKinds gives the export and import functions of a kind by
 * its name. Import writes a table into the scratch folder and imports it, and RecordsIn reads the
 * resulting records as JSON. A bad table makes the import throw, while a bad record shows up as an
 * error in the log of the export.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/transfer/TableKind.hpp"
#include "core/Culture.hpp"
#include "core/Error.hpp"
#include "engine/services/Resources.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace tools {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

struct Transfer : testing::Test {
  // The current culture outlasts a test, so it is put back here, where a test that stops early
  // passes too; otherwise Spanish could carry over into the next one.
  ~Transfer() override { core::Culture::SetCurrent(core::Culture::Invariant()); }

  void Import(const std::string& kind, std::string_view text) const {
    TableKinds().at(kind).importTable(scratch.Write("table.csv", text), imported);
  }

  static std::vector<nlohmann::json> RecordsIn(const core::Path& folder,
                                               const std::vector<std::string>& leftOut = {}) {
    std::vector<nlohmann::json> records;
    for (const engine::TextAsset& file : engine::Resources(folder).LoadTexts("")) {
      nlohmann::json& record = records.emplace_back(nlohmann::json::parse(file.text));
      // Removes fields at the top level of a record; one that the record lacks is passed over.
      for (const std::string& field : leftOut) {
        record.erase(field);
      }
    }
    return records;
  }

  tests::ScratchFolder scratch;
  // Built from scratch, so it must be declared after it. This is just a path: no folder is made
  // until an import writes one.
  core::Path imported = scratch / "imported";
  tests::LogRecorder log;
};

TEST_F(Transfer, ShippedContentSurvivesInEveryFieldThatHasAColumn) {
  // The third entry names the fields that have no column. They are left out on both sides of the
  // comparison and must bring a warning.
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {"events", "Events", {}},
      {"chained", "ChainedEvents", {"background_path"}},
      {"dated", "DatedEvents", {"background_path", "affectedRegion"}},
      {"traits", "Traits", {}},
      {"upgrades", "Upgrades", {"startsUnlocked"}},
      {"news", "News", {}},
  };
  for (const core::Culture culture : {core::Culture::EnglishUS(), core::Culture::SpanishES()}) {
    core::Culture::SetCurrent(culture);
    for (const auto& [kind, folder, withoutColumn] : cases) {
      const core::Path shipped = core::Path(ASSET_FOLDER) / folder;
      TableKinds().at(kind).exportTable(shipped, scratch / "table.csv");
      TableKinds().at(kind).importTable(scratch / "table.csv", imported);

      // The diff is a JSON patch, which is empty, written [], when both lists of records agree;
      // otherwise it shows the fields that differ.
      EXPECT_EQ(
          nlohmann::json::diff(RecordsIn(shipped, withoutColumn), RecordsIn(imported, withoutColumn)).dump(),
          "[]")
          << kind;
      // There must be warnings exactly when fields lack a column: both sides are true for events
      // and both false for chained.
      EXPECT_EQ(log.warnings.empty(), withoutColumn.empty()) << kind;
      log.warnings.clear();
      // The next import would be refused if these records were still there.
      std::filesystem::remove_all(imported);
    }
  }
}

TEST_F(Transfer, ImportsATableSavedByASpreadsheet) {
  // The table has a byte order mark, CRLF line ends, doubled quotes, and a quoted field with a
  // semicolon and a line break inside. Its last row stops after the first column.
  Import("events",
         "\xEF\xBB\xBF\"Title\",\"Description\"\r\n"
         "\"../Zeal's End\",\"One, \"\"two\"\";\nthree\",Bribe,Office,POLICE,ANY,\"0.5\",Yes,MONEY,-5\r\n"
         "Apathy\r\n");

  const auto records = RecordsIn(imported);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["event_desc"], "One, \"two\";\nthree");
  EXPECT_EQ(records[0]["minSeverity"], 0.5);
  EXPECT_EQ(records[0]["responses"],
            R"([{"response_desc": "Yes", "effects": [{"parameter": 1, "value": -5}]}])"_json);
  EXPECT_EQ(records[1]["event_title"], "Apathy");
  // The file name joins the row's number and its title, in lower case, with the space as an
  // underscore and both ../ and the apostrophe dropped, so the file stays inside the folder.
  EXPECT_TRUE(std::filesystem::exists(imported / "000_zeals_end.json"));
}

TEST_F(Transfer, KeepsRowOrderPastAThousandRows) {
  std::string table = "Title\n";
  // Makes 1001 rows, 0 to 1000. With numbers of three digits in the file names, 1000 would sort
  // before 999 and the last row would not be read back last.
  for (int row = 0; row <= 1000; ++row) {
    table += fmt::format("{}\n", row);
  }
  Import("events", table);
  EXPECT_EQ(RecordsIn(imported).back()["event_title"], "1000");
}

TEST_F(Transfer, ABadTableNamesThePlaceAndWritesNothing) {
  const std::string goodUpgrade = "X;Y\n0;0;\"Two\nlines\";;;MONEY;1;True;False\n";
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"upgrades", goodUpgrade + "0;0;A;;;MONEY;dear;True;False", "table.csv: line 4, column 7"},
      {"upgrades", goodUpgrade + "0;0;A;;;MONEY;1;yes;False", "table.csv: line 4, column 8"},
      {"upgrades", goodUpgrade + "0;0\n", "table.csv: line 4, column 3"},
      {"chained", "Title;\nA;B;C", "table.csv: line 2, column 4: expected 76 columns"},
      {"dated", "Title;\nA;;;;;high" + std::string(72, ';'), "table.csv: line 2, column 6"},
      {"traits", "Level;Title\n1;Se\xF1or", "table.csv: line 2, column 2: expected text saved as UTF-8"},
      {"news", "News\n", "table.csv: no headlines"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Import(std::get<0>(row), std::get<1>(row)); },
                ThrowsMessage<core::Error>(HasSubstr(std::get<2>(row))));
    // The good row ahead of a bad one must not be written either, so no record may reach the disk
    // before the whole table has been read.
    EXPECT_FALSE(std::filesystem::exists(imported));
  }
}

TEST_F(Transfer, NeverMixesNewRecordsWithOldOnes) {
  Import("events", "Title\nOld");
  EXPECT_THROW(Import("events", "Title\nNew"), core::Error);
  // The old record alone is left; the refused import has added nothing.
  EXPECT_EQ(RecordsIn(imported).size(), 1U);
}

TEST_F(Transfer, ExportWarnsOfWhatHasNoColumnAndStopsAtAnInvalidRecord) {
  // The text sits in the fourth response, which has no column; the three empty ones bring no
  // warning.
  scratch.Write("records/a.json", R"({"responses": [{}, {}, {}, {"response_desc": "A fourth way"}]})");
  TableKinds().at("events").exportTable(scratch / "records", scratch / "first.csv");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("a.json: responses")));

  scratch.Write("records/b.json", "{");
  // Goes to a second file name, because the table from the first export still exists and would
  // upset the check that nothing was written.
  TableKinds().at("events").exportTable(scratch / "records", scratch / "second.csv");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("b.json")));
  EXPECT_FALSE(std::filesystem::exists(scratch / "second.csv"));
}

TEST_F(Transfer, ExportRefusesANumberThatHasNoName) {
  scratch.Write("records/a.json", R"({"nature": 9, "responses": [{"effects": [{"parameter": 40}]}]})");
  TableKinds().at("events").exportTable(scratch / "records", scratch / "table.csv");
  // Both numbers are reported from one run, so the export does not stop at the first bad field of
  // a record.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("a.json: nature is 9"),
                                      HasSubstr("a.json: responses[0].effects[0].parameter is 40")));
  EXPECT_FALSE(std::filesystem::exists(scratch / "table.csv"));
}

}  // namespace
}  // namespace tools
