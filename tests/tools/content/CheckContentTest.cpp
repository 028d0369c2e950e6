/*
 * Damages a copy of the shipped assets and checks which faults are reported. Each test has its own
 * copy in a scratch folder, writes bad or extra files into it, then calls Faults, which runs
 * CheckContent over the assets and the source folder and hands back the errors it logged. Apart
 * from the last test, the expected faults are regular expressions sought anywhere in that list,
 * since one piece of damage can set off several faults.
 */
#include <gmock/gmock.h>

#include "content/check/CheckContent.hpp"
#include "game/content/EnumNames.hpp"
#include "support/LogRecorder.hpp"
#include "support/ScratchFolder.hpp"

namespace tools {
namespace {

using testing::Contains, testing::ContainsRegex, testing::Not;

// A copy of the shipped assets to damage, beside a source folder of its own.
struct DamagedContent : testing::Test {
  DamagedContent() {
    // Works on a copy so that tests can overwrite and delete files without touching the shipped
    // ones.
    std::filesystem::copy(core::Path(TESTS_FOLDER) / "../assets", copy / "assets",
                          std::filesystem::copy_options::recursive);
    // An empty source file makes the src folder exist with no key quoted in it; a test that needs
    // code writes over this file.
    copy.Write("src/Menu.cpp", "");
  }

  void Write(const std::string& name, std::string_view text) const { copy.Write("assets/" + name, text); }

  // Runs the whole check anew on each call, so all the damage has to be written first. The
  // recorder lives for this call alone, and warnings are left out of the result.
  std::vector<std::string> Faults() const {
    tests::LogRecorder log;
    CheckContent(copy / "assets", copy / "src");
    return log.errors;
  }

  tests::ScratchFolder copy;
};

TEST_F(DamagedContent, IsReportedWithFileAndReason) {
  // The file is relative to the assets folder, and the fault is a regular expression. An empty
  // text writes nothing: such a row expects one more fault in the file that the row before it
  // wrote.
  struct Damage {
    std::string file;
    std::string text;
    std::string fault;
  };
  // Wraps one effect in an event with a single response. A doubled brace is how fmt writes a plain
  // one, so {"parameter": 13} becomes {"responses": [{"effects": [{"parameter": 13}]}]}.
  const auto doing = [](std::string_view effect) {
    return fmt::format(R"({{"responses": [{{"effects": [{}]}}]}})", effect);
  };
  // The first number of each kind that has no name.
  const std::size_t parameter = game::NameCount<game::ChairmanEvent::Parameter>();
  const std::size_t nature = game::NameCount<game::ChairmanEvent::EventNature>();
  const std::size_t costType = game::NameCount<game::Upgrade::CostType>();
  const std::size_t traitParameter = game::NameCount<game::ChairmanTraitEffect::Parameter>();
  const std::size_t upgradeParameter = game::NameCount<game::UpgradeEffect::Parameter>();
  const std::size_t effect = game::NameCount<game::PassiveEffectData::Effect>();
  // The files of all rows lie in the folder together, so rows with different damage need different
  // files, or the later would replace the earlier. Brackets are escaped in the patterns because a
  // regular expression takes [0] for a set of characters.
  const Damage cases[] = {
      {"Translations/en/z.json", R"({"ONLY_ENGLISH": "a"})",
       "en/z.json: ONLY_ENGLISH is missing from Translations/ca"},
      {"Translations/es/z.json", R"({"ONLY_SPANISH": "a"})",
       "es/z.json: ONLY_SPANISH is missing from Translations/en"},
      {"Translations/ca/z.json", R"({"EVE_TITLE_999": "a"})", "ca/z.json: EVE_TITLE_999 is unused"},
      {"Translations/es/zz.json", R"({"EVE_TITLE_000": "{0}"})",
       "es/zz.json: EVE_TITLE_000 has other placeholders"},
      {"Events/000.json", R"({"event_title": "Intruder"})",
       "EVE_TITLE_000 reads .* but Events/000.json says \"Intruder\""},
      {"DatedEvents/z.json", "{}",
       "DatedEvents/z.json: EVE_DATED_TITLE_[0-9]+ is missing from Translations/en"},
      {"News/News.json", R"({"items": ["Scoop"]})", "NEWS_000 reads .* but News/News.json says"},
      {"Events/a.json", R"({"img_path": "Mime"})",
       "Events/a.json: there is no picture set Event Foregrounds/Mime"},
      {"Events/b.json", R"({"background_path": "Moon"})",
       "Events/b.json: there is no picture set Event Backgrounds/Moon"},
      {"Events/c.json", doing(R"({"parameter": 16, "value": 99})"),
       "Events/c.json: there is no passive effect 99"},
      {"Events/d.json", doing(R"({"parameter": 14, "value": -1})"), "Events/d.json: .* lower PRODUCTION"},
      {"Events/e.json", doing(R"({"parameter": 13})"), "Events/e.json: .* also offer DESTROY_ROUTE"},
      {"ChainedEvents/a.json", doing(R"({"parameter": 3, "value": -1})"),
       "ChainedEvents/a.json: .* lower CONTROL"},
      {"ChainedEvents/b.json", R"({"chainedEvents": [{"event_title": "Lost"}]})",
       "b.json: there is no follow-up \"Lost\""},
      {"ChainedEvents/c.json", R"({"chainedEvents": [{"boundResponse": 3}]})",
       "c.json: there is no response 3"},
      {"DatedEvents/a.json", R"({"affectedRegion": "Atlantis"})",
       "DatedEvents/a.json: there is no region \"Atlantis\""},
      {"Upgrades/Stray/a.json", R"({"title": "Stray"})", "Upgrades/Stray/a.json: has no key"},
      {"Traits/0.json", "{}", "Traits/0.json: its threshold must be above 0"},
      {"Traits/y.json", R"({"requiredTokens": 999, "effects": [{"parameter": 2}]})",
       "Traits/y.json: .* BUILDING_REFUND_MULT"},
      {"Traits/z.json", R"({"requiredTokens": 1})", "Traits/z.json: its threshold must be above"},
      {"Events/f.json", doing(fmt::format(R"({{"parameter": {}}})", parameter)),
       fmt::format(R"(Events/f.json: responses\[0\]\.effects\[0\]\.parameter is {}, which has no name)",
                   parameter)},
      {"Events/g.json", fmt::format(R"({{"nature": {}, "personality": -1}})", nature),
       fmt::format("Events/g.json: nature is {}, which has no name", nature)},
      {"Events/g.json", "", "Events/g.json: personality is -1"},
      {"DatedEvents/b.json", R"({"nature": 7})", "DatedEvents/b.json: nature is 7"},
      {"Traits/x.json",
       fmt::format(R"({{"requiredTokens": 998, "costType": {}, "effects": [{{"parameter": {}}}]}})", costType,
                   traitParameter),
       fmt::format("Traits/x.json: costType is {}", costType)},
      {"Traits/x.json", "", fmt::format(R"(Traits/x.json: effects\[0\]\.parameter is {})", traitParameter)},
      {"Upgrades/Stray/b.json",
       fmt::format(R"({{"effects": [{{}}, {{"parameter": {}}}]}})", upgradeParameter),
       fmt::format(R"(Upgrades/Stray/b.json: effects\[1\]\.parameter is {})", upgradeParameter)},
      {"Tuning/passive_effects.json", fmt::format(R"({{"indexedEffects": [{{"effect": {}}}]}})", effect),
       fmt::format(R"(passive_effects.json: indexedEffects\[0\]\.effect is {})", effect)},
      {"Events/h.json", R"({"minSeverity": 5})", "Events/h.json: minSeverity is 5, outside 0 to 1"},
      {"Events/i.json", R"({"minSeverity": -5})", "Events/i.json: minSeverity is -5"},
      {"Upgrades/Stray/c.json", R"({"cost": -100000})", "Upgrades/Stray/c.json: cost is -100000"},
      {"ChainedEvents/d.json", R"({"chainedEvents": [{"poolChance": -1}]})",
       R"(ChainedEvents/d.json: chainedEvents\[0\]\.poolChance is -1)"},
  };
  for (const Damage& damage : cases) {
    if (!damage.text.empty()) {
      Write(damage.file, damage.text);
    }
  }
  // A single run covers all the rows; Contains then lets the faults of the other rows pass.
  const std::vector<std::string> faults = Faults();
  for (const Damage& damage : cases) {
    EXPECT_THAT(faults, Contains(ContainsRegex(damage.fault)));
  }
}

TEST_F(DamagedContent, NeedsTwoEventsOfEachNatureThatNoFilterDrops) {
  // With both folders emptied, the shipped events can't make up the numbers, and the six written
  // below are the only ones there.
  std::filesystem::remove_all(copy / "assets/Events");
  std::filesystem::remove_all(copy / "assets/ChainedEvents");
  // Events a and c are plain, with two empty responses. The others each add one thing to that: an
  // effect in b, d and f, and a minSeverity in e.
  Write("Events/a.json", R"({"nature": 0, "responses": [{}, {}]})");
  Write("Events/b.json", R"({"nature": 0, "responses": [{}, {}, {"effects": [{"parameter": 6}]}]})");
  Write("Events/c.json", R"({"nature": 1, "responses": [{}, {}]})");
  Write("Events/d.json", R"({"nature": 1, "responses": [{}, {"effects": [{"parameter": 2}]}]})");
  Write("Events/e.json", R"({"nature": 1, "responses": [{}, {}], "minSeverity": 0.1})");
  Write("Events/f.json", R"({"nature": 1, "responses": [{}, {}, {"effects": [{"parameter": 14}]}]})");

  const std::vector<std::string> faults = Faults();
  EXPECT_THAT(faults, Contains(ContainsRegex("Events: CARTEL needs 2 events")));
  // A nature with enough events must go unreported, even while another falls short.
  EXPECT_THAT(faults, Not(Contains(ContainsRegex("POLICE needs"))));
}

TEST_F(DamagedContent, KeepsEachForegroundToFourEvents) {
  // Both foregrounds get a picture, because an event that names a missing picture set is reported
  // too, and no fault at all may mention Clown.
  Write("Event Foregrounds/Mime_Variants/1.svg", "<svg/>");
  Write("Event Foregrounds/Clown_Variants/1.svg", "<svg/>");
  // Five events are one more than the limit of four; the four for Clown below sit right on it.
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    Write(fmt::format("Events/mime_{}.json", name), R"({"img_path": "Mime"})");
  }
  for (const char* name : {"a", "b", "c", "d"}) {
    Write(fmt::format("Events/clown_{}.json", name), R"({"img_path": "Clown"})");
  }

  const std::vector<std::string> faults = Faults();
  // The message lists the events in order, so the pattern names a and e, the first and last of the
  // five.
  EXPECT_THAT(faults, Contains(ContainsRegex("Foregrounds/Mime_Variants: 5 events show it, more than 4: "
                                             ".*Events/mime_a.json, .*Events/mime_e.json")));
  // Case matters in the pattern: a fault naming the picture set would match, while a file name
  // such as clown_a.json does not.
  EXPECT_THAT(faults, Not(Contains(ContainsRegex("Clown"))));
}

TEST_F(DamagedContent, CountsAKeyAsUsedWhenCodeOrAnAssetQuotesIt) {
  // These keys are added in English alone, which is a fault of its own, so the checks below ask
  // only whether a key is reported as unused.
  Write("Translations/en/z.json", R"({"IN_CODE": "a", "IN_ASSET": "b", "IN_NOTHING": "c"})");
  Write("Tutorials/z.json", R"({"text": "IN_ASSET"})");
  // Replaces the empty file from the constructor. IN_NOTHING stands here in a comment without
  // quotes, which must not count as use, and IN_NO_LANGUAGE is used but has no translation.
  copy.Write("src/Menu.cpp", R"(Label("IN_CODE"); terms.Translate("IN_NO_LANGUAGE"); // IN_NOTHING)");

  const std::vector<std::string> faults = Faults();
  EXPECT_THAT(faults, Contains(ContainsRegex("IN_NOTHING is unused")));
  EXPECT_THAT(faults, Contains(ContainsRegex("Menu.cpp: IN_NO_LANGUAGE is missing")));
  EXPECT_THAT(faults, Not(Contains(ContainsRegex("IN_(CODE|ASSET) is unused"))));
}

TEST_F(DamagedContent, ReportsAnInvalidRecordAlone) {
  // Takes the place of a shipped event and gives a name where a number belongs, so the record
  // can't be read.
  Write("Events/000.json", R"({"nature": "POLICE"})");
  // ElementsAre allows this one fault and no other: an unreadable event must not bring on more,
  // such as a title that differs from EVE_TITLE_000.
  EXPECT_THAT(Faults(), testing::ElementsAre("Events/000.json: nature: expected a whole number"));
}

}  // namespace
}  // namespace tools
