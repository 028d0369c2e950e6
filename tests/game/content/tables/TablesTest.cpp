/*
 * Checks the CSV tables through which events, traits, upgrades and news are edited, from splitting
 * text into cells up to whole records. Most tests write one scratch table, through a handler or as
 * literal text, then read it back and compare the records or the logged messages. Cells that can't
 * be read fall back to a default, in many cases with a warning that names the column, whereas
 * writing a value that has no name throws.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Error.hpp"
#include "core/Record.hpp"
#include "core/Strings.hpp"
#include "game/content/EnumNames.hpp"
#include "game/content/tables/CellValues.hpp"
#include "game/content/tables/ChairmanTraitCSVHandler.hpp"
#include "game/content/tables/EventCSVHandlers.hpp"
#include "game/content/tables/NewsCSVHandler.hpp"
#include "game/content/tables/UpgradeCSVHandler.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::StartsWith;
using Parameter = ChairmanEvent::Parameter;

// Holds what a table can mangle: a leading quote, commas, a line break of two characters, doubled
// quotes and a letter outside ASCII.
const std::string awkwardText = "\"Señor\", he said,\r\nand \"\"left\"";

struct Tables : testing::Test {
  // Each call writes to the same path, so a table has to be read before the next one is made.
  const core::Path& Holding(std::string_view text) {
    core::WriteFile(table, text);
    return table;
  }

  // Reads the raw text, past the CSV parser, so that separators and replaced characters show. A
  // missing line throws through at().
  std::string Line(std::size_t index) const {
    const std::string text = core::ReadTextFile(table);
    return std::string(core::Split(text, '\n').at(index));
  }

  tests::ScratchFolder folder;
  // Must stay below folder, from which it is built.
  core::Path table = folder / "table.csv";
  tests::LogRecorder log;
};

TEST(CsvText, SplitsIntoCells) {
  using Rows = std::vector<std::vector<std::string>>;
  // By header, the first line picks the separator for the whole text, ignoring quoted ones; a
  // header with neither leaves the semicolon. Blank lines stay as empty rows, but a final line
  // break adds none. A quote that never closes, or closes before the cell ends, is plain text. By
  // line, each line picks its own separator, so 0,5 stays whole beside a semicolon. With one
  // column, separators are text and a quoted cell may span lines.
  const std::tuple<CsvDialect, std::string, Rows> cases[] = {
      {CsvDialect::ByHeader, "a,b\r\nc;d, e,", {{"a", "b"}, {"c;d", " e", ""}}},
      {CsvDialect::ByHeader, "\"a,b\";c\nd,e\n\nf\n", {{"a,b", "c"}, {"d,e"}, {}, {"f"}}},
      {CsvDialect::ByHeader, "header\na,b;c", {{"header"}, {"a,b", "c"}}},
      {CsvDialect::ByHeader, "\"Hi\" he said;6\" pipe;\"open", {{"\"Hi\" he said", "6\" pipe", "\"open"}}},
      {CsvDialect::ByLine, "a ; 0,5\n b, \"c;d\" ", {{"a", "0,5"}, {"b", "c;d"}}},
      {CsvDialect::OneColumn, " a,b;c \n\"d\n\"\"e\"\"\"", {{"a,b;c"}, {"d\n\"e\""}}},
  };
  for (const auto& [dialect, text, expected] : cases) {
    Rows rows;
    for (const CsvRow& row : ParseCsv(text, dialect, "test")) {
      std::ranges::transform(row.cells, std::back_inserter(rows.emplace_back()), &CsvCell::text);
    }
    EXPECT_EQ(rows, expected) << text;
  }
}

TEST(CsvText, ReadsDatesYearFirstOrAsTheCultureWritesThem) {
  const core::Date fourthOfMarch = std::chrono::year(1984) / 3 / 4;
  // Year-first dates read alike in any culture; otherwise the culture decides, so 04/03 in Spain
  // equals 3/4 in the US. Month 259 must be refused before it is narrowed to a byte, where 259 -
  // 256 = 3 would pass for March.
  const std::tuple<core::Culture, std::string, std::optional<core::Date>> cases[] = {
      {core::Culture::SpanishES(), "1984-03-04", fourthOfMarch},
      {core::Culture::SpanishES(), "04/03/1984 18:30", fourthOfMarch},
      {core::Culture::EnglishUS(), "3/4/84", fourthOfMarch},
      {core::Culture::EnglishUS(), "1-01-01", std::chrono::year(1) / 1 / 1},
      {core::Culture::EnglishUS(), "1984-02-30", std::nullopt},
      {core::Culture::EnglishUS(), "1984-259-04", std::nullopt},
  };
  for (const auto& [culture, text, date] : cases) {
    core::Culture::SetCurrent(culture);
    EXPECT_TRUE(AsDate({.text = text}).value == date) << text;
  }
  // The culture is global, so it is put back for the tests that follow.
  core::Culture::SetCurrent(core::Culture::Invariant());
}

TEST_F(Tables, KeepTheirHeadersAndSeparators) {
  ChairmanEvent event;
  event.event_title = "Tax";
  event.event_desc = "Pay, or else";
  event.minSeverity = 0.35F;
  event.responses = {{"Pay", {{Parameter::MONEY, -1500}}}};
  ChairmanEventCSVHandler::WriteEventsToCSV({event}, table);
  EXPECT_THAT(Line(0), StartsWith("Title,Description,ImagePath,BackgroundPath,Nature,Personality,MinSeverity,"
                                  "Response1Desc,R1Effect1Param,R1Effect1Value,R1Effect2Param,"));
  // The comma in the description is written as a brace, since this table separates by commas. Of
  // its 7 + 3 x 11 = 40 columns ten are filled here, which leaves 30 commas.
  EXPECT_EQ(Line(1), "Tax,Pay} or else,,,GENERAL,ANY,0.35,Pay,MONEY,-1500" + std::string(30, ','));

  // An empty list still writes the header.
  ChairmanChainEventCSVHandler::WriteEventsToCSV({}, table);
  EXPECT_THAT(
      Line(0),
      StartsWith("Title,Description,ImagePath,Nature,Personality,MinSeverity,ChainStart,Response1Desc,"));
  EXPECT_THAT(Line(0), EndsWith(",ChainedEvent9Title,ChainedEvent9ResolutionChance,ChainedEvent9PoolChance,"
                                "ChainedEvent9BoundResponse"));

  // Dated events and traits separate by semicolons, the plain, chain and upgrade tables by commas.
  DatedChairmanEventCSVHandler::WriteEventsToCSV({}, table);
  EXPECT_THAT(Line(0), HasSubstr(";MinSeverity;ChainStart;TriggerDate;TriggerChance;Response1Desc;"));

  UpgradeCSVHandler::WriteUpgradesToCSV({}, table);
  EXPECT_THAT(
      Line(0),
      StartsWith(
          "X,Y,Title,Description,ImagePath,CostType,Cost,Unlocked,Obtained,Effect1Param,Effect1Value,"));

  ChairmanTraitCSVHandler::WriteTraitsToCSV({}, table);
  EXPECT_THAT(Line(0), StartsWith("Level;Title;Description;CostType;Cost;Effect1Param;Effect1Value;"));
}

TEST_F(Tables, BringBackAwkwardTextsAndExactNumbers) {
  DatedChairmanEvent event;
  // The added semicolon is this table's own separator.
  event.event_title = event.event_desc = awkwardText + ";";
  // 16777215 needs all eight digits and 1e-7 vanishes at a fixed few decimals, so either exposes
  // rounding on the way.
  event.responses.resize(3,
                         {awkwardText, {{Parameter::MONEY, 16777215}, {Parameter::PASSIVE_EFFECT, 1e-7F}}});
  event.chainedEvents = {{awkwardText, 0.25F, 0.75F, 2}};
  DatedChairmanEventCSVHandler::WriteEventsToCSV({event}, table);
  EXPECT_EQ(core::ToJson(DatedChairmanEventCSVHandler::ReadEventsFromCSV(table)),
            core::ToJson(std::vector{event}));

  Upgrade upgrade;
  // A brace in the text has to stay distinct from a comma here, unlike in the table of plain
  // events.
  upgrade.title = upgrade.desc = awkwardText + "};";
  UpgradeCSVHandler::WriteUpgradesToCSV({upgrade}, table);
  EXPECT_EQ(core::ToJson(UpgradeCSVHandler::ReadUpgradesFromCSV(table)), core::ToJson(std::vector{upgrade}));

  ChairmanTrait trait;
  trait.title = "Cash; carry";
  trait.desc = awkwardText;
  ChairmanTraitCSVHandler::WriteTraitsToCSV({trait}, table);
  // A semicolon in a trait's title comes back as a comma, so the expected record is changed to
  // match before the comparison.
  trait.title = "Cash, carry";
  EXPECT_EQ(core::ToJson(ChairmanTraitCSVHandler::ReadTraitsFromCSV(table)),
            core::ToJson(std::vector{trait}));

  const NewsData news{{awkwardText, "Plain", "a;b"}};
  // The folder does not exist yet, so the writer has to create it.
  NewsCSVHandler::WriteNewsToCSV(&news, folder / "new/news.csv", false);
  EXPECT_EQ(NewsCSVHandler::ReadNewsFromCSV(folder / "new/news.csv").items, news.items);
  EXPECT_EQ(NewsCSVHandler::DetectEncoding(folder / "new/news.csv"),
            NewsCSVHandler::Encoding::Utf8WithByteOrderMark);
  // The table still holds the traits written above, which carry no byte order mark, unlike the
  // news.
  EXPECT_EQ(NewsCSVHandler::DetectEncoding(table), NewsCSVHandler::Encoding::Utf8);
}

TEST_F(Tables, KeepBlanksAroundTextsAndMakeNothingOfBlankRows) {
  const NewsData news{{"  Padded ", " ", "", "\t", "Last"}};
  NewsCSVHandler::WriteNewsToCSV(&news, table, true);
  EXPECT_EQ(NewsCSVHandler::ReadNewsFromCSV(table).items, news.items);

  ChairmanTrait trait;
  trait.title = " Spaced ";
  ChairmanTraitCSVHandler::WriteTraitsToCSV({trait}, table);
  EXPECT_EQ(ChairmanTraitCSVHandler::ReadTraitsFromCSV(table).at(0).title, " Spaced ");

  // Rows of bare blanks and separators give no event, while the two rows of quoted blanks give one
  // between them.
  const auto events = ChairmanEventCSVHandler::ReadEventsFromCSV(
      Holding("Title\nA\n\n   \n;; ;\n\"\"\n\"\";\" \";\"\"\nB\n"));
  std::vector<std::string> titles;
  std::ranges::transform(events, std::back_inserter(titles), &ChairmanEvent::event_title);
  EXPECT_THAT(titles, ElementsAre("A", "", "B"));
  EXPECT_THAT(UpgradeCSVHandler::ReadUpgradesFromCSV(Holding("X\n \n;;;;;;;;;\n")), testing::IsEmpty());
}

TEST_F(Tables, ReadWhatTheyCanOfAPlainEventAndWarnOfTheRest) {
  // In the first row, Cartel is no accepted nature and leaves GENERAL, while the number 2 is taken
  // as a personality. The value abc becomes 0 but keeps its effect; the misspelt MONY drops its
  // effect. The 5 without a parameter is dropped with no warning.
  const auto events = ChairmanEventCSVHandler::ReadEventsFromCSV(
      Holding("Title;Description\nA;;;;Cartel;2;;Go;MONEY;abc;;5;MONY;1\nB;;;;1"));

  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].nature, ChairmanEvent::EventNature::GENERAL);
  EXPECT_EQ(events[0].personality, ChairmanEvent::EventPersonality::SCHEMER);
  EXPECT_EQ(core::ToJson(events[0].responses),
            core::ToJson(std::vector<EventResponse>{{"Go", {{Parameter::MONEY, 0}}}, {}, {}}));
  EXPECT_EQ(events[1].nature, ChairmanEvent::EventNature::CARTEL);
  EXPECT_THAT(log.warnings,
              ElementsAre(HasSubstr("line 2, column 5"), HasSubstr("column 10"), HasSubstr("column 13")));
}

TEST_F(Tables, TakeAndWriteOnlyNumbersThatHaveNames) {
  // Past the last of each kind's names.
  const std::size_t nature = NameCount<ChairmanEvent::EventNature>();
  const std::size_t parameter = NameCount<Parameter>();
  const auto events = ChairmanEventCSVHandler::ReadEventsFromCSV(
      Holding(fmt::format("Title\nA;;;;{};-1;;Go;16;1;{};2", nature, parameter)));
  // The first number past the names and -1 both fall back to the default, whereas 16 is a named
  // parameter and is kept.
  EXPECT_EQ(events.at(0).nature, ChairmanEvent::EventNature::GENERAL);
  EXPECT_EQ(events.at(0).personality, ChairmanEvent::EventPersonality::ANY);
  EXPECT_THAT(events.at(0).responses.at(0).effects,
              ElementsAre(testing::FieldsAre(Parameter::PASSIVE_EFFECT, 1)));
  EXPECT_THAT(log.warnings,
              ElementsAre(HasSubstr("column 5"), HasSubstr("column 6"), HasSubstr("column 11")));

  ChairmanEvent unnamed;
  unnamed.responses = {{"Go", {{static_cast<Parameter>(parameter), 1}}}};
  EXPECT_THAT([&] { ChairmanEventCSVHandler::WriteEventsToCSV({unnamed}, table); },
              testing::ThrowsMessage<core::Error>(
                  HasSubstr(fmt::format("line 2, column 9: {} has no name", parameter))));
  Upgrade upgrade;
  upgrade.costType = static_cast<Upgrade::CostType>(NameCount<Upgrade::CostType>());
  EXPECT_THAT([&] { UpgradeCSVHandler::WriteUpgradesToCSV({upgrade}, table); },
              testing::Throws<core::Error>());
}

TEST_F(Tables, GiveADatedEventWithUnreadableCellsNoChanceToFire) {
  // The padding supplies the other 69 cells: three responses of 11 and nine chained events of 4.
  // 30 February leaves the date at the first day of year 1, and a chance that is no number becomes
  // 0.
  const auto events = DatedChairmanEventCSVHandler::ReadEventsFromCSV(
      Holding("Title;\nA;;;;;0;TRUE;1984-02-30;often" + std::string(69, ';')));
  EXPECT_TRUE(events.at(0).chainStart);
  EXPECT_TRUE(events.at(0).triggerDate.Equals(std::chrono::year(1) / 1 / 1));
  EXPECT_EQ(events.at(0).triggerChance, 0);
}

TEST_F(Tables, FindTraitColumnsByNameAndTakeDecimalCommas) {
  // Names match whatever their case and surrounding blanks, and of two cost columns the later one
  // counts, so the cost is 2.5 and not 9. The first row uses semicolons under a comma header,
  // which also leaves its decimal commas intact. An unknown cost type falls back to the mobster's.
  const auto traits = ChairmanTraitCSVHandler::ReadTraitsFromCSV(
      Holding("cost,title, COST ,costtype,Effect2Param,Effect2Value\n"
              "9;Quiet;2,5;affinity_schemer;notoriety_gain_mult;-0,1\n \n9,Loud,1.5,nothing\n"));

  ASSERT_EQ(traits.size(), 2U);
  EXPECT_EQ(traits[0].requiredTokens, 2.5F);
  EXPECT_EQ(traits[0].costType, Upgrade::CostType::AFFINITY_SCHEMER);
  EXPECT_THAT(traits[0].effects,
              ElementsAre(testing::FieldsAre(ChairmanTraitEffect::Parameter::NOTORIETY_GAIN_MULT, -0.1F)));
  EXPECT_EQ(traits[1].title, "Loud");
  EXPECT_EQ(traits[1].costType, Upgrade::CostType::AFFINITY_MOBSTER);
  // A comma stands for the decimal point, so a number with both is unreadable and gives 0.
  EXPECT_EQ(ChairmanTraitCSVHandler::ParseFloatFlexible("1,234.5"), 0);
}

TEST_F(Tables, SkipAnUpgradeEffectThatHasNoValueColumn) {
  // Columns go by position here, as the header names only two. The lower-case cost type is
  // refused, unlike in the trait table, and the last parameter has no cell for a value after it.
  const auto upgrades = UpgradeCSVHandler::ReadUpgradesFromCSV(
      Holding("X;Y\n1;2;Vats;;;affinity_mobster;3;true;FALSE;MAX_LABS;2;LAB_REFUND"));
  EXPECT_EQ(upgrades.at(0).costType, Upgrade::CostType::MONEY);
  EXPECT_THAT(upgrades.at(0).effects, ElementsAre(testing::FieldsAre(UpgradeEffect::Parameter::MAX_LABS, 2)));
}

TEST_F(Tables, SkipTheNewsHeaderAndBlankLinesAndOnlyLogFailures) {
  EXPECT_THAT(NewsCSVHandler::ReadNewsFromCSV(Holding("\"TEXT\"\n\n  One, two \n \nNews\n")).items,
              ElementsAre("One, two", "News"));

  const NewsData news;
  NewsCSVHandler::ReadNewsFromCSV(folder / "missing.csv");
  NewsCSVHandler::ReadNewsFromCSV("");
  NewsCSVHandler::ReadNewsFromCSV(folder.Location());
  NewsCSVHandler::WriteNewsToCSV(nullptr, table, true);
  // The table was written as a file above, so no folder can be made beneath it. None of these
  // calls may throw; each failure only leaves its message, in the order of the calls.
  NewsCSVHandler::WriteNewsToCSV(&news, table / "below_a_file.csv", true);
  EXPECT_THAT(log.warnings, ElementsAre(StartsWith("[NewsCSVHandler] File not found at: ")));
  EXPECT_THAT(log.errors, ElementsAre(EndsWith("Path is null or empty."), HasSubstr("Failed to read CSV: "),
                                      EndsWith("Data is null."), HasSubstr("Failed to write CSV: ")));
}

}  // namespace
}  // namespace game
