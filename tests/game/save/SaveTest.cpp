/*
 * Saves and continues games in a running app and compares the figures, laboratories, routes and
 * log messages that come out. The save travels as a map from file name to text: Save writes the
 * four files and reads them back, a test may edit the texts, and ContinueFrom launches the app
 * anew, puts them in place and taps Continue. A relaunch replaces the game's objects, so values to
 * compare later are copied before it and references are fetched again after it. The log lives in
 * the fixture and spans relaunches, so loops that check it case by case clear it first.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "core/Strings.hpp"
#include "game/events/PassiveEffect.hpp"
#include "game/save/AtomSaveLoadManager.hpp"
#include "game/save/SaveLoadManager.hpp"
#include "game/state/Ranges.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Laboratory.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

using testing::Contains, testing::HasSubstr, testing::IsEmpty, testing::Not;

// The helpers and the failed-write test go through this list, and a game can be continued only if
// all four are there.
constexpr std::array saveFiles{"atoms_save.json", "runtime_save.json", "regions_save.json",
                               "upgrades_save.json"};

class SaveTest : public testing::Test, public tests::TestGame {
 protected:
  SaveTest() : TestGame({.frameSeconds = 0.1F}) {}

  static Region& Named(std::string_view name) { return *GameManager::FindRegionByName(name); }

  void PlayARichGame() {
    Play("steps/rich_game.play");
    Shared().currentYear.Set(2000);  // Past every dated event.
    // From 0.99 East Africa is secured within the 40 ticks and gets its local laboratory, which
    // several tests count on. The game is left paused, so the economy stands still between a save
    // and a comparison.
    Named("East Africa").control = 0.99F;
    Named("Amazonia").control = 0.85F;
    Ticks(40);
    Tap("Pause");
  }

  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const char* name : saveFiles) {
      // ReadTextFile leaves out the byte order mark, so the texts are shorter than the files by
      // its length.
      files[name] = core::ReadTextFile(DataFolder() / name);
    }
    return files;
  }

  std::map<std::string, std::string> Save() {
    Find<SaveLoadManager>().SaveAll();
    return Files();
  }

  // Starts a fresh app on exactly these files.
  void ContinueFrom(const std::map<std::string, std::string>& files) {
    // This comes before the files are written, because a game that is left saves itself and would
    // overwrite them.
    Relaunch();
    for (const auto& [name, text] : files) {
      core::WriteFile(DataFolder() / name, text);
    }
    Tap("Continue");
  }

  std::vector<float> EconomyAfter(int ticks) {
    // Fixed before Play is tapped, so ticks that pass during the tap count towards the total.
    const int last = Shared().ticksRun.Value() + ticks;
    Tap("Play");
    Ticks(last - Shared().ticksRun.Value());
    // Money is scaled down so that one tolerance can serve for it and for the much smaller figures
    // beside it.
    std::vector<float> figures{Shared().currentMoney.Value() / 1e5F, Shared().loyalty.Value(),
                               static_cast<float>(Shared().totalRegionsSecured.Value())};
    for (const Region* region : GameManager::GetAllRegions()) {
      figures.insert(figures.end(), {region->control, region->policeSeverity, region->cartelSeverity});
    }
    return figures;
  }

  // Gives a variable of the atoms file another value text.
  static void SetSaved(std::string& atoms, std::string_view atom, std::string_view value) {
    // The pattern relies on the order atomName, typeName, value. A name that is not in the file
    // leaves the text as it was, without a failure.
    const std::regex entry(
        fmt::format(R"re(("atomName": "{}",\s*"typeName": "\w+",\s*"value": )"[^"]*")re", atom));
    atoms = std::regex_replace(atoms, entry, fmt::format("$01\"{}\"", value));
  }

  tests::LogRecorder log;
};

TEST_F(SaveTest, AContinuedGameGoesOnAsTheOneThatWasLeft) {
  PlayARichGame();
  const auto files = Save();
  // Runs on in the same app after the save, which gives the course that the continued game has to
  // match.
  const std::vector<float> unbroken = EconomyAfter(200);

  ContinueFrom(files);
  EXPECT_TRUE(Named("East Africa").IsSecured());
  EXPECT_TRUE(Named("East Africa").regionLocalLab);
  EXPECT_EQ(Named("Central Africa").regionLab->upgradeLevel, 1);
  EXPECT_EQ(Shared().routeCount.Value(), 2);

  // Presence is not stored, so the first day of a continued game sees none.
  constexpr float oneDaysDrift = 0.003F;
  EXPECT_THAT(EconomyAfter(200), testing::Pointwise(testing::FloatNear(oneDaysDrift), unbroken));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveTest, SavingWhatWasJustLoadedGivesTheSameFiles) {
  PlayARichGame();
  const float playTime = Shared().playTime.Value();
  const auto files = Save();
  ContinueFrom(files);
  // Play time has gone on since the save, so it is put back; all else must come out the same to
  // the last character.
  Shared().playTime.Set(playTime);
  EXPECT_EQ(Save(), files);
}

TEST_F(SaveTest, FilesKeepTheirKeysTheirTextFormsAndTheirByteOrderMark) {
  PlayARichGame();
  // Seven digits are kept: 12345678 is written as 1.234568E+07 and would load as 12345680.
  Shared().currentMoney.Set(12345678);
  auto files = Save();
  EXPECT_THAT(files["atoms_save.json"], HasSubstr(R"("atomName": "currentMoney",
      "typeName": "float",
      "value": "1.234568E+07")"));
  // routeCount can be left out, as it is counted again from the routes that are loaded.
  EXPECT_THAT(files["atoms_save.json"],
              Not(testing::ContainsRegex(R"("(paused|routeCount|navigationRoute)\")")));
  EXPECT_THAT(files["runtime_save.json"],
              HasSubstr(R"("PrefabType:Laboratory\nRegionId:Central Africa\n1\n0\n")"));
  EXPECT_THAT(files["runtime_save.json"],
              HasSubstr(R"("PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nEast Africa\n")"));
  for (const char* name : saveFiles) {
    EXPECT_EQ(file_size(DataFolder() / name), core::byteOrderMark.size() + files[name].size()) << name;
  }
}

TEST_F(SaveTest, ASaveFromTheFirstReleaseStillLoads) {
  std::map<std::string, std::string> files;
  for (const char* name : saveFiles) {
    files[name] = core::ReadTextFile(core::Path(TESTS_FOLDER) / "fixtures/save_1_0" / name);
  }
  ContinueFrom(files);
  EXPECT_EQ(Shared().labCount.Value(), 2);
  EXPECT_EQ(Named("Central Africa").regionLab->GetRoute(0).Destination(), &Named("Amazonia"));
  EXPECT_TRUE(Shared().seaRoutesEnabled.Value());
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(log.warnings, IsEmpty());
  // Saved again, it differs only by the variables that came after it.
  const auto again = Save();
  for (const char* name : {"runtime_save.json", "regions_save.json", "upgrades_save.json"}) {
    EXPECT_EQ(again.at(name), files.at(name)) << name;
  }
}

TEST_F(SaveTest, ARunningTimedEffectIsLeftOutOfTheSaveButNotOutOfTheGame) {
  const float demand = Named("Andes").localDemand;
  // With 100 days to run the effect is still active at the save, which takes it out of the figures
  // and then puts it back.
  Named("Andes").Owner().Add<PassiveEffect>().Init(PassiveEffect::Effect::DEMAND, 1, 100);
  const auto files = Save();
  EXPECT_EQ(Named("Andes").localDemand, demand + 1);
  ContinueFrom(files);
  EXPECT_EQ(Named("Andes").localDemand, demand);
}

TEST_F(SaveTest, ABadFileIsNamedInTheLogAndTheOthersStillLoad) {
  PlayARichGame();
  const auto good = Save();
  // In turn: nothing at all, a key of the wrong type, text cut off after 200 characters, bytes
  // that are no UTF-8, nesting deep enough to exhaust a recursive parser's stack, and well-formed
  // JSON with a million spaces behind it.
  const std::pair<std::string, std::string> cases[] = {
      {"upgrades_save.json", ""},
      {"upgrades_save.json", R"({"records": [{"key": 7}]})"},
      {"regions_save.json", good.at("regions_save.json").substr(0, 200)},
      {"regions_save.json", "{\"records\": [{\"key\": \"\xFF\xFE\"}]}"},
      {"runtime_save.json", std::string(100000, '[')},
      {"runtime_save.json", "{\"entries\": []}" + std::string(1000000, ' ')},
  };
  for (const auto& [name, text] : cases) {
    auto files = good;
    files[name] = text;
    log.warnings.clear();
    ContinueFrom(files);
    EXPECT_THAT(log.warnings, Contains(HasSubstr(name)));
    EXPECT_TRUE(Shared().seaRoutesEnabled.Value());
    // The count has to match the laboratories that stand, also when runtime_save.json was the bad
    // file.
    EXPECT_EQ(Shared().labCount.Value(), std::ssize(GameManager::GetAllLabs()));
    EconomyAfter(2);
  }
}

TEST_F(SaveTest, ABadEntryIsSkippedAndThoseAfterItStillLoad) {
  auto files = Save();
  files["atoms_save.json"] = core::ToJson(AtomSaveData{{{"selectedPersonality", "int", "1"},
                                                        {"loyalty", "float", "NaN"},
                                                        {"loyalty", "vector", "1"},
                                                        {"loyalty", "", ""},
                                                        {"unheardOf", "int", "1"},
                                                        {"labCount", "int", "1"}}});
  // The route that survives is listed above the laboratory in Andes that it starts from, so
  // laboratories have to be built before routes, whatever the order in the file.
  files["runtime_save.json"] = R"({"entries": [
      {"data": "PrefabType:Route\nRegionId:Urals\nUrals\nSiberia\n"},
      {"data": "PrefabType:Route\nRegionId:Andes\nAndes\n"},
      {"data": "PrefabType:Route\nRegionId:Andes\nAndes\nSouth Pacific\n"},
      {"data": "PrefabType:Route\nRegionId:Andes\nAndes\nNowhere\nAmazonia\n"},
      {"data": "PrefabType: Laboratory\nRegionId:Urals\n"},
      {"data": "PrefabType:Laboratory\nRegionId:Atlantis\n1\n0\n"},
      {"data": "PrefabType:Laboratory\nRegionId:Andes\n1,5\n0\n"},
      {"data": "PrefabType:Laboratory\nRegionId:Andes\n3\n0\n"},
      {"data": "PrefabType:Route\nRegionId:Andes\nAndes\nSiberia\n"}]})";
  ContinueFrom(files);

  EXPECT_EQ(Shared().loyalty.Value(), Shared().loyalty.Initial());
  EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("'NaN'")));
  EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(9), testing::Each(HasSubstr("_save.json"))));
  // Entries are counted from 1, so 9 is the last one in the list.
  EXPECT_THAT(log.errors,
              Contains(HasSubstr("runtime_save.json, entry 9: The route from 'Andes' has no link")));
  EXPECT_EQ(Named("Andes").regionLab->baseProduction, 1.5F);
  EXPECT_EQ(Top().GetAllBelow<IRuntimeSaveable>().size(), 2);
  EXPECT_EQ(Shared().routeCount.Value(), 1);
}

TEST_F(SaveTest, AValueThatIsNoTextCostsThatVariableAlone) {
  PlayARichGame();
  const float money = Shared().currentMoney.Value();
  const std::string name = Shared().patronName.Value();
  auto files = Save();
  for (const auto& [atom, value] :
       {std::pair{"loyalty", "5"}, {"selectedPatron", "{}"}, {"patronName", "null"}}) {
    // The pattern is SetSaved's, but the value goes in without quotes, as a number, an object or
    // null. The group needs two digits: $1 followed by 5 would ask for group 15.
    const std::regex entry(
        fmt::format(R"re(("atomName": "{}",\s*"typeName": "\w+",\s*"value": )"[^"]*")re", atom));
    files["atoms_save.json"] =
        std::regex_replace(files["atoms_save.json"], entry, std::string("$01") + value);
  }
  ContinueFrom(files);

  EXPECT_EQ(Shared().currentMoney.Value(), money);
  EXPECT_EQ(Shared().currentYear.Value(), 2000);
  EXPECT_EQ(Shared().loyalty.Value(), Shared().loyalty.Initial());
  EXPECT_EQ(Shared().selectedPatron.Value(), Shared().selectedPatron.Initial());
  EXPECT_EQ(Shared().patronName.Value(), Shared().patronName.Initial());
  // Makes sure that the played game had another name than the initial one, or the check above
  // would prove nothing.
  EXPECT_NE(Shared().patronName.Value(), name);
  EXPECT_THAT(log.warnings,
              testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("atoms_save.json: atomData["))));
}

TEST_F(SaveTest, ASavedNameKeepsOnlyWhatTheNameFieldWouldHaveTaken) {
  const auto good = Save();
  // An overlong name is cut to 15 characters. The direction override U+202E, the control character
  // U+0085 and emoji are dropped one by one, so "Bob " keeps its space. Of the Cyrillic letters
  // here only U+0401 stays. If nothing is left, the initial name returns.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(100000, 'A'), std::string(15, 'A')},
      {"\u202EsutsuguA", "sutsuguA"},
      {"\u202E\u0085", Shared().patronName.Initial()},
      {"Bob \U0001F600\U0001F4A9", "Bob "},
      {"\u0401\u0402\u0403\u0404\u0405\u0406\u0407\u0408", "\u0401"},
      {"\u0402\u0403", Shared().patronName.Initial()},
  };
  for (const auto& [saved, kept] : cases) {
    auto files = good;
    const std::regex entry(R"re(("atomName": "patronName",\s*"typeName": "string",\s*"value": )"[^"]*")re");
    files["atoms_save.json"] = std::regex_replace(files["atoms_save.json"], entry, "$01\"" + saved + '"');
    log.warnings.clear();
    ContinueFrom(files);
    EXPECT_EQ(Shared().patronName.Value(), kept);
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("patronName")));
  }
}

TEST_F(SaveTest, UpgradesThatShowAsBoughtStillActWhenTheirVariablesAreLost) {
  PlayARichGame();
  const int routesPerLab = Shared().maxRoutesPerLab.Value();
  const int labs = Shared().maxLabs.Value();
  // If the rich game had not raised this limit, the comparison below would hold without any
  // upgrade.
  ASSERT_GT(routesPerLab, Shared().maxRoutesPerLab.Initial());
  const auto good = Save();
  const std::regex lostLimit(R"re(("atomName": "maxLabs",\s*"typeName": "int",\s*"value": )"\d+")re");
  // First the whole file is broken, then maxLabs alone; in both cases the limit must come back
  // from the bought upgrades.
  for (const std::string& atoms :
       {std::string("{"), std::regex_replace(good.at("atoms_save.json"), lostLimit, "$01\"many\"")}) {
    auto files = good;
    files["atoms_save.json"] = atoms;
    ContinueFrom(files);
    EXPECT_EQ(Shared().maxLabs.Value(), labs);
    EXPECT_TRUE(Shared().seaRoutesEnabled.Value());
    if (atoms.size() > 1) {
      EXPECT_EQ(Shared().maxRoutesPerLab.Value(), routesPerLab);
    }
  }
}

TEST_F(SaveTest, ABadRecordOrEntryCostsItselfAlone) {
  PlayARichGame();
  std::map<std::string, float> control;
  for (const Region* region : GameManager::GetAllRegions()) {
    control[std::string(region->RegionName())] = region->control;
  }
  const std::size_t built = Top().GetAllBelow<IRuntimeSaveable>().size();
  auto files = Save();
  const std::regex amazonia(R"re(("key": "Amazonia"[^}]*"control": )[-+.\deE]+)re");
  files["regions_save.json"] = std::regex_replace(files["regions_save.json"], amazonia, R"($01"0.5")");
  std::string& runtime = files["runtime_save.json"];
  // The last entry is replaced from its key to its closing quote. The part searched for is 9
  // characters long, opening quote included, so the search for the closing quote starts inside the
  // value.
  const std::size_t lastEntry = runtime.rfind(R"("data": ")");
  runtime.replace(lastEntry, runtime.find('"', lastEntry + 9) + 1 - lastEntry, R"("data": 7)");
  ContinueFrom(files);

  control.erase("Amazonia");
  EXPECT_NE(Named("Amazonia").control, 0.85F);
  // Exact equality is meant: a text form that lost digits of a control value would fail here.
  EXPECT_TRUE(
      std::ranges::all_of(control, [](const auto& was) { return Named(was.first).control == was.second; }));
  EXPECT_EQ(Top().GetAllBelow<IRuntimeSaveable>().size(), built - 1);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("regions_save.json: records[")));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("runtime_save.json: entries[")));
}

TEST_F(SaveTest, WhatWasOpenWhenTheGameWasLeftOpensAgain) {
  Play("steps/build_laboratory.play");
  Shared().currentMonth.Set(12);
  Shared().currentDay.Set(30);
  ASSERT_TRUE(WaitUntil([this] { return CanTap("Dismiss"); }, 5));
  // No Save here: leaving the game has to write the files by itself, with the report still open.
  Relaunch();
  Tap("Continue");
  EXPECT_TRUE(WaitUntil([this] { return CanTap("Dismiss"); }, 1));
  Tap("Dismiss");
  EXPECT_FALSE(Shared().notorietyReportOpen.Value());

  Tap("Play");
  Play("steps/open_event.play");
  const std::string title = Shared().openEventTitle.Value();
  ASSERT_FALSE(title.empty());
  Relaunch();
  Tap("Continue");
  EXPECT_TRUE(WaitUntil([this] { return CanTap("Response 1"); }, 1));
  EXPECT_EQ(Shared().openEventTitle.Value(), title);
  Tap("Response 1");
  Tap("Response 1");
  EXPECT_EQ(Shared().openEventTitle.Value(), "");
  // The event was answered, so continuing must not bring it back.
  Relaunch();
  Tap("Continue");
  Wait(1);
  EXPECT_FALSE(Shared().eventOpen.Value());
}

TEST_F(SaveTest, AHandEditedSaveGivesNothingTheGameCouldNot) {
  PlayARichGame();
  // A secured region that an event has set back keeps its local laboratory; one never secured has none.
  Named("East Africa").ChangeControl(-0.25F);
  auto files = Save();
  const std::pair<std::string_view, std::string_view> edits[] = {
      {"labCost", "-1e9"},          {"routeBaseCost", "-1e9"}, {"routeCostPerNode", "-5"},
      {"affinityMobster", "-1e10"}, {"loyalty", "5"},          {"sharedAbilityCooldown", "2147483647"},
      {"playTime", "1e10"},         {"maxRoutesPerLab", "2"},  {"currentMonth", "2"},
      {"currentYear", "1980"},      {"currentDay", "31"},      {"maxDebtReached", "5000"},
      {"labCount", "-2147483648"},
  };
  for (const auto& [atom, value] : edits) {
    SetSaved(files["atoms_save.json"], atom, value);
  }
  const std::regex amazonia(
      R"re(("key": "Amazonia",[^}]*"localDemand": )[^,]*(,[^}]*"policeSeverity": )[^,]*)re");
  // $01 and $02 need both digits, since 1e10 follows the first directly: the demand becomes 1e10
  // and the police severity -7.
  files["regions_save.json"] = std::regex_replace(files["regions_save.json"], amazonia, "$011e10$02-7");
  // Undoing a step at sea lets a route cross seas again, though never without end.
  std::string seasAndBack;
  for (int crossing = 0; crossing < 100; ++crossing) {
    // Each doubled backslash leaves a single one before the n in the file, which JSON reads as a
    // line break; 100 rounds make 200 steps at sea.
    seasAndBack += "South Atlantic\\nIndian Ocean\\n";
  }
  files["runtime_save.json"] = R"({"entries": [
      {"data": "PrefabType:Laboratory\nRegionId:Central Africa\n99\n0\n"},
      {"data": "PrefabType:Laboratory\nRegionId:Andes\n0.5\n0\n"},
      {"data": "PrefabType:Laboratory\nRegionId:Urals\n0.5\n0\n"},
      {"data": "PrefabType:LocalLaboratory\nRegionId:Siberia\n"},
      {"data": "PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nEast Africa\n"},
      {"data": "PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nEast Africa\n"},
      {"data": "PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nWest Africa\n)" +
                               seasAndBack + R"(East Africa\n"},
      {"data": "PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nWest Africa\nSouth Atlantic\nIndian Ocean\nSouth Atlantic\nIndian Ocean\nEast Africa\n"},
      {"data": "PrefabType:Route\nRegionId:Central Africa\nCentral Africa\nSouthern Africa\n"},
      {"data": "PrefabType:Route\nRegionId:Andes\nAndes\nAmazonia\n"},
      {"data": "PrefabType:LocalLaboratory\nRegionId:East Africa\n"}]})";
  ContinueFrom(files);

  // labCost returns as three times its initial value, with two laboratories standing. The figures
  // after it stop at the nearest end of their range, such as loyalty 5 at 2 and affinity -1e10 at
  // -99.
  EXPECT_EQ(Shared().labCost.Value(), 3 * Shared().labCost.Initial());
  EXPECT_EQ(Shared().routeBaseCost.Value(), 0);
  EXPECT_EQ(Shared().routeCostPerNode.Value(), 0);
  EXPECT_EQ(Shared().affinityMobster.Value(), -99);
  EXPECT_EQ(Shared().loyalty.Value(), 2);
  EXPECT_EQ(Shared().sharedAbilityCooldown.Value(), 60);
  EXPECT_EQ(Shared().playTime.Value(), playTimeRange.most);
  EXPECT_EQ(Shared().maxDebtReached.Value(), 0);
  // 1980 is a leap year, so the day falls back from 31 to 29.
  EXPECT_EQ(Shared().currentDay.Value(), 29);
  EXPECT_EQ(Named("Amazonia").localDemand, keptDemandRange.most);
  EXPECT_EQ(Named("Amazonia").policeSeverity, keptSeverityRange.least);
  EXPECT_THAT(log.warnings,
              Contains(HasSubstr("atoms_save.json: the saved currentDay 31 is no day of 2/1980")));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("regions_save.json: records[")));

  const Laboratory& lab = *Named("Central Africa").regionLab;
  EXPECT_EQ(lab.upgradeLevel, 9);
  EXPECT_EQ(lab.baseProduction, labProductionRange.most);
  EXPECT_EQ(lab.RouteCount(), 2);
  EXPECT_EQ(GameManager::GetAllLabs().size(), 2);
  EXPECT_EQ(Shared().routeCount.Value(), 3);
  std::vector<int> refused;
  for (const std::string& error : log.errors) {
    std::smatch entry;
    if (std::regex_search(error, entry, std::regex(R"(runtime_save\.json, entry (\d+))"))) {
      refused.push_back(std::stoi(entry[1]));
    }
  }
  // Refused are a third laboratory (3), a local laboratory in a region never secured (4), the
  // repeated route (6), the one with 200 steps at sea (7) and a third route from Central Africa
  // while maxRoutesPerLab is 2 (9). The order is left open because laboratories and routes are not
  // loaded in file order.
  EXPECT_THAT(refused, testing::UnorderedElementsAre(3, 4, 6, 7, 9));
  EXPECT_EQ(Named("Siberia").regionLocalLab.Get(), nullptr);
  EXPECT_NE(Named("East Africa").regionLocalLab.Get(), nullptr);
}

TEST_F(SaveTest, ASecuredRegionThatAnEventSetBackStaysSecured) {
  PlayARichGame();
  Named("East Africa").ChangeControl(-0.25F);
  ContinueFrom(Save());

  // Three ticks must leave 0.75 unchanged; a region counted as still to be won could move.
  EconomyAfter(3);
  EXPECT_TRUE(Named("East Africa").IsSecured());
  EXPECT_EQ(Named("East Africa").control, 0.75F);
}

TEST_F(SaveTest, ARegionSecuredInOneFileButNotInAnotherCanStillBeWon) {
  const auto earlier = Save();
  PlayARichGame();
  auto files = Save();
  // Now the atoms file lists East Africa as secured while the region's own record is from before
  // it was won.
  files["regions_save.json"] = earlier.at("regions_save.json");
  ContinueFrom(files);

  ASSERT_THAT(Shared().securedRegions.Value(), HasSubstr("East Africa"));
  EconomyAfter(3);
  // Growth shows that the region is not treated as settled, where control would stand still.
  EXPECT_GT(Named("East Africa").control, 0);
}

TEST_F(SaveTest, AbsurdNumbersNeitherOverflowNorStopTheClock) {
  auto files = Save();
  // 3e38 is near the largest float, so a product of such figures would be infinite. A tick time of
  // 1e9 taken as it stands would keep the two ticks below from coming.
  files["atoms_save.json"] = core::ToJson(AtomSaveData{{{"selectedPersonality", "int", "1"},
                                                        {"moneyPerUnit", "float", "3e38"},
                                                        {"tickTime", "float", "1e9"}}});
  files["runtime_save.json"] =
      R"({"entries": [{"data": "PrefabType:Laboratory\nRegionId:Andes\n3e38\n0\n"}]})";
  files["regions_save.json"] = R"({"records": [{"key": "Andes", "localDemand": 3e38}]})";
  ContinueFrom(files);
  Wait(1);

  EXPECT_TRUE(std::isfinite(EconomyAfter(2).front()));
}

TEST_F(SaveTest, AFailedWriteLeavesTheEarlierSaveWholeAndIsNotCalledSaved) {
  const auto earlier = Save();
  for (const std::string name : saveFiles) {
    // A directory in the place of the temporary file makes each write fail before the real file is
    // touched.
    create_directory(DataFolder() / (name + ".tmp"));
  }
  // Without this change a write that went through could look the same as the earlier save.
  Shared().currentMoney.Set(1);
  log.infos.clear();
  EXPECT_EQ(Save(), earlier);
  EXPECT_THAT(log.errors,
              testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("[SaveIO] Failed to write"))));
  EXPECT_THAT(log.infos, IsEmpty());
}

TEST_F(SaveTest, ContinueNeedsAllFourFilesAndTheMenuNeverWritesOne) {
  Relaunch();
  remove(DataFolder() / "regions_save.json");
  // Leaving the game wrote four files. If suspending in the menu wrote too, the removed one would
  // be back and Continue could be tapped.
  Suspend();
  Relaunch();
  EXPECT_FALSE(CanTap("Continue"));
}

}  // namespace
}  // namespace game
