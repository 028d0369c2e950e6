/*
 * Changes the affinity tokens in a running game and checks which traits are announced, and that
 * their effects come and go with them. A small listener writes the announcements into one string,
 * so their order is checked as well as their number.
 */
#include <gtest/gtest.h>

#include "game/chairman/TraitManager.hpp"
#include "support/TestGame.hpp"

namespace game {
namespace {

// Writes down what the trait manager announces: "+4" for the trait of that threshold gained, "-4" for it
// lost, and "|" for each redraw.
struct TraitNews {
  explicit TraitNews(Shared& shared)
      : gained(shared.traitObtained.Subscribe([this](const ChairmanTrait& trait) { Note('+', trait); })),
        lost(shared.traitLost.Subscribe([this](const ChairmanTrait& trait) { Note('-', trait); })),
        redrawn(shared.updateTraitUI.Subscribe([this] { heard += '|'; })) {}

  void Note(char sign, const ChairmanTrait& trait) {
    heard += fmt::format("{}{}", sign, trait.requiredTokens);
  }
  // Empties the record as it is read, so each check sees only what came after the one before.
  std::string Take() { return std::exchange(heard, ""); }

  // Declared before the subscriptions, so it is there before they can write to it and until they
  // have ended.
  std::string heard;
  core::Subscription gained;
  core::Subscription lost;
  core::Subscription redrawn;
};

TEST(TraitManagerTest, TraitsComeAndGoWithWholeTokens) {
  tests::TestGame game;
  Shared& shared = game.Shared();
  TraitNews news(shared);

  struct Step {
    float tokens;
    std::string_view announced;
    float eventProfit;
  };
  // Each row starts from the one before. Passing several thresholds at once announces each in
  // rising order, and 4.5 brings only a redraw. At 17 the multiplier is 1.25 again, so the lost
  // traits took back exactly what they had given.
  for (const Step step : {Step{3.99F, "|", 1},
                          {4, "+4|", 1.25F},
                          {4.5F, "|", 1.25F},
                          {72, "+10+18+28+40+55+72|", 1.75F},
                          {17, "-18-28-40-55-72|", 1.25F},
                          {-2, "-4-10|", 1}}) {
    shared.affinityMobster.Set(step.tokens);
    EXPECT_EQ(news.Take(), step.announced) << step.tokens;
    EXPECT_FLOAT_EQ(shared.eventMoneyProfitMult.Value(), step.eventProfit) << step.tokens;
  }
}

TEST(TraitManagerTest, EachTrackAnswersToItsOwnTokens) {
  tests::TestGame game;
  // Indexed by the value of the personality, so the order here must follow the enum's.
  Shared& shared = game.Shared();
  const std::array lastEffects{&shared.mobsterSpecialOptionFree, &shared.schemerSpecialOptionFree,
                               &shared.subterfugeSpecialOptionFree};
  for (const Personality track : allPersonalities) {
    const FloatVariable& free = *lastEffects.at(static_cast<std::size_t>(track));
    // Still 0 although earlier tracks are already full, so their tokens have not spilled over. 90
    // lies beyond the highest threshold.
    EXPECT_EQ(free.Value(), 0);
    AffinityOf(shared, track).Set(90);
    EXPECT_EQ(free.Value(), 1);
  }
  EXPECT_TRUE(TraitManager::GetTraitList(Personality::NONE).empty());
}

TEST(TraitManagerTest, AContinuedGameHoldsItsTraitsOnceAndInSilence) {
  tests::TestGame game;
  game.Shared().affinityMobster.Set(5);
  game.Relaunch();

  Shared& shared = game.Shared();
  TraitNews news(shared);
  game.Tap("Continue");
  game.Wait(1);
  EXPECT_TRUE(TraitManager::GetTraitList(Personality::MOBSTER).front().obtained);

  shared.affinityMobster.Set(6);
  // The listener has been on since before Continue, so a lone redraw shows that loading announced
  // nothing and that the trait was not gained anew.
  EXPECT_EQ(news.Take(), "|");
  EXPECT_FLOAT_EQ(shared.eventMoneyProfitMult.Value(), 1.25F);

  shared.affinityMobster.Set(0);
  // Back to 1 shows that the restored trait had been applied once and can be undone.
  EXPECT_FLOAT_EQ(shared.eventMoneyProfitMult.Value(), 1);
}

}  // namespace
}  // namespace game
