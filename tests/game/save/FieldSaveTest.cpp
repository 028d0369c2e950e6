/*
 * Saves the fields that components name in SaveFields and loads them into a rebuilt scene,
 * checking values, links and the warnings for records that fit nothing. The fixture's bank has two
 * Safe components on one object and a third on its child, under one Saveable. Its guid is fixed,
 * so a bank built anew is recognised as the one that was saved.
 */
#include <gmock/gmock.h>

#include "core/Strings.hpp"
#include "game/save/fields/FieldSaveLoadManager.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::HasSubstr;

struct Safe final : engine::Component, HasSaveFields {
  using Component::Component;

  int bars = 0;
  double weight = 0;
  std::string label;
  Upgrade::CostType currency{};
  Vec2 dial;
  Color paint;
  std::vector<int> code;
  Ref<Object> room;
  Ref<Safe> spare;

  // The names go into the file as keys, and each entry stands for the member itself, so that
  // loading can write to it.
  std::vector<SaveFieldAttribute> SaveFields() override {
    return {{"bars", bars},   {"weight", weight}, {"label", label}, {"currency", currency}, {"dial", dial},
            {"paint", paint}, {"code", code},     {"room", room},   {"spare", spare}};
  }
};

class FieldSaveTest : public testing::Test, public tests::TestScene {
 protected:
  FieldSaveTest() { BuildBank(); }

  void BuildBank() {
    bank = &Root()->AddChild("Bank");
    bank->Add<Saveable>("00000000-0000-0000-0000-000000000001");
    first = &bank->Add<Safe>();
    second = &bank->Add<Safe>();
    hidden = &bank->AddChild("Cellar").Add<Safe>();
  }

  // The new components start at their defaults, so what they hold afterwards came from the file.
  // BuildBank also renews bank, first, second and hidden, which pointed to destroyed objects.
  void LoadIntoAFreshBank() {
    bank->Destroy();
    BuildBank();
    manager.LoadAll();
  }

  void EditFile(std::string_view from, std::string_view to) {
    core::WriteFile(file, core::ReplaceAll(core::ReadTextFile(file), from, to));
  }

  FieldSaveLoadManager& manager = Root().Add<FieldSaveLoadManager>();
  core::Path file = DataFolder() / "fields.json";
  tests::LogRecorder log;
  Object* bank;
  Safe* first;
  Safe* second;
  Safe* hidden;
};

TEST_F(FieldSaveTest, ValuesAndLinksComeBackToTheComponentsTheyLeft) {
  first->bars = 3;
  first->room = &hidden->Owner();
  first->spare = hidden;
  second->weight = 0.1;
  second->label = "Petty cash";
  second->currency = Upgrade::CostType::AFFINITY_SCHEMER;
  second->dial = {1.5F, -2};
  second->paint = palette::brass;
  second->code = {4, 2};
  second->room = bank;
  second->spare = first;
  manager.SaveAll();
  EXPECT_THAT(core::ReadTextFile(file), HasSubstr(R"("payload": "AFFINITY_SCHEMER")"));
  // The pair is JSON text inside a JSON object that is itself a string, hence the double escaping.
  EXPECT_THAT(core::ReadTextFile(file), HasSubstr(R"("{\"json\":\"{\\\"x\\\":1.5,\\\"y\\\":-2.0}\"}")"));

  LoadIntoAFreshBank();
  EXPECT_EQ(std::tuple(first->bars, first->room.Get(), first->spare.Get()),
            std::tuple(3, &hidden->Owner(), hidden));
  // The 0 shows that the 3 saved from first did not land in its twin on the same object.
  EXPECT_EQ(std::tuple(second->bars, second->room.Get(), second->spare.Get()), std::tuple(0, bank, first));
  EXPECT_EQ(
      std::tie(second->weight, second->label, second->currency, second->dial, second->paint, second->code),
      std::tuple(0.1, "Petty cash", Upgrade::CostType::AFFINITY_SCHEMER, Vec2(1.5F, -2), palette::brass,
                 std::vector{4, 2}));
  EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(FieldSaveTest, ALinkOutOfEverySaveableAndARepeatedGuidAreWarnedOf) {
  // Street stands under no Saveable, so no guid can name it in the file.
  first->room = &Root()->AddChild("Street");
  Root()->AddChild("Copy").Add<Saveable>(bank->Get<Saveable>()->Guid());
  manager.SaveAll();
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("'Copy' repeats"), HasSubstr("'Street' lacks a Saveable")));
}

TEST_F(FieldSaveTest, ARecordThatCannotBeAppliedIsMissedAndTheRestLoad) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {R"("payload": "3")", R"("payload": "many")", "Failed to apply bars"},
      {R"("valueType": "int")", R"("valueType": "float")", "Type mismatch on Bank/"},
      {R"("fieldName": "bars")", R"("fieldName": "gone")", "Field gone not found"},
  };
  manager.verboseLogging = true;
  for (const auto& [from, to, warning] : cases) {
    first->bars = 3;
    // A value on the other component, to show that the damaged record costs nothing else.
    second->label = "kept";
    manager.SaveAll();
    EditFile(from, to);
    LoadIntoAFreshBank();
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(warning)));
    EXPECT_EQ(std::tie(first->bars, second->label), std::tuple(0, "kept"));
  }

  // Valid JSON without the expected content is refused like a broken file.
  core::WriteFile(file, "{}");
  manager.LoadAll();
  EXPECT_EQ(log.warnings.back(), "[FieldLoad] Bad file");
}

}  // namespace
}  // namespace game
