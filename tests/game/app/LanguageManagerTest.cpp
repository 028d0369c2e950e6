/*
 * Steps through the languages from several stored numbers and checks the language in force, the
 * number stored and the errors logged, before and after one step. Each case builds a new scene.
 */
#include <gmock/gmock.h>

#include "game/app/LanguageManager.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

TEST(LanguageManagerTest, StepsRoundTheLanguagesFromWhateverWasStored) {
  struct Case {
    int stored;
    void (LanguageManager::*step)();
    std::string_view shownFirst;
    std::string_view shownAfter;
    int storedAfter;
    std::size_t errors;
  };
  constexpr auto next = &LanguageManager::SetNextLanguage;
  constexpr auto previous = &LanguageManager::SetPrevLanguage;
  // The order is en, es, ca, so next from 2 wraps to 0. The step counts from the stored number
  // even if no language has it: 7 back is 6, still unknown, hence a second error.
  for (const Case& expected :
       {Case{0, next, "en", "es", 1, 0}, Case{2, next, "ca", "en", 0, 0}, Case{0, previous, "en", "ca", 2, 0},
        Case{7, next, "en", "en", 0, 1}, Case{7, previous, "en", "en", 6, 2}}) {
    tests::TestScene scene;
    const tests::LogRecorder log;
    engine::Runtime& runtime = scene.Runtime();
    runtime.settings.SetInt("LANGUAGE", expected.stored);
    auto& languages = scene.Root().Add<LanguageManager>();
    scene.Frame();
    EXPECT_EQ(runtime.terms.CurrentLanguage().code, expected.shownFirst);

    (languages.*expected.step)();
    EXPECT_EQ(runtime.terms.CurrentLanguage().code, expected.shownAfter);
    EXPECT_EQ(runtime.settings.GetInt("LANGUAGE"), expected.storedAfter);
    EXPECT_THAT(log.errors, testing::SizeIs(expected.errors));
  }
}

}  // namespace
}  // namespace game
