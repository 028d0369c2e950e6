/*
 * Checks that a struct which lists its members in Fields can be read from JSON and written back,
 * and that bad input throws an Error saying where it went wrong.
 */
#include <gmock/gmock.h>

#include "core/Error.hpp"
#include "core/Record.hpp"

namespace core {
namespace {

struct Entry {
  std::string name = "none";
  float amount = 0;
  std::vector<int> days;

  // `auto&` also binds to a const record, so one list can serve reading and writing.
  static void Fields(auto& self, auto field) {
    field("name", self.name);
    field("amount", self.amount);
    field("days", self.days);
  }
};

TEST(Record, IsWrittenInTheOrderOfItsFieldsAndReadOverItsDefaults) {
  // The input is out of order, has an unknown key and lacks `name`, which therefore keeps its
  // default.
  const auto entry = FromJson<Entry>(R"({"days": [1, 2], "other": 0, "amount": 0.1})", "entry.json");
  EXPECT_EQ(ToJson(entry, JsonLayout::Compact), R"({"name":"none","amount":0.1,"days":[1,2]})");
}

TEST(Record, AnErrorNamesTheFileThePlaceAndWhatWasExpected) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"days": [1, "x"]})", "entry.json: days[1]: expected a whole number"},
      {R"({"amount": 1e60})", "entry.json: amount: expected a smaller number"},
      {"{\n\"name\" 1}", "entry.json: parse error at line 2, column 8"},
      {std::string(100000, '[') + std::string(100000, ']'), "entry.json: expected an object"},
  };
  // 1e60 is valid JSON but too large for a float. The deeply nested arrays have to end in an
  // ordinary error, not exhaust the stack.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { FromJson<Entry>(text, "entry.json"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace core
