/*
 * Builds the money and token counters, the pop-ups that predict token changes, and the falling
 * price tag of a purchase. The builders make the visuals and attach a component that keeps them up
 * to date. TokenCounter serves two uses: with an affinity alone it shows a count, and with a
 * prediction event and a tween it drives a pop-up. Coins and pop-ups both take their position from
 * CoinLeft, which keeps them aligned.
 */
#include "game/scenes/hud/Counters.hpp"

#include "game/ui/hud/Callout.hpp"
#include "game/ui/hud/ExpenditureEffect.hpp"
#include "game/ui/hud/MoneyCounter.hpp"
#include "game/ui/hud/TokenCounter.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

using engine::TweenAnimation;

constexpr float coinSize = tokenCountersSize.y;
// 372 shared by three personalities gives each coin and its count 124.
constexpr float tokenStep = tokenCountersSize.x / allPersonalities.size();

// Uses the enum's numeric value as the column, so the coins stand at 0, 124 and 248.
float CoinLeft(Personality personality) {
  return tokenStep * static_cast<float>(personality);
}

void BuildTokenPredictor(Ui row, Personality personality, FloatEvent& prediction) {
  constexpr Vec2 size{88, 80};
  // Centres a box of 88 over a coin of 56 by starting it (56 - 88) / 2 = -16 from the coin's left
  // edge, and 6 above its top.
  const Placement overCoin =
      place::BottomLeft(CoinLeft(personality) + (coinSize - size.x) / 2, coinSize + 6, size.x, size.y);
  // With the pivot at the middle of the bottom edge, the box grows upwards out of the point above
  // the coin.
  const Ui predictor = row.Group("Token Predictor", overCoin.PivotedAt({0.5F, 0}));
  auto& change = predictor.Label(place::Fill(6, 0, 6, Callout::pointerHeight), type::button.Centered());
  predictor.Add<Callout>(change);

  auto& popUp = predictor.Add<TweenAnimation>(TweenAnimation::Scale(predictor, 0, 1));
  popUp.seconds = 0.24F;
  popUp.ease = engine::ease::OutBack;
  change.Owner().Add<TokenCounter>(AffinityOf(row.Catalogue(), personality), prediction, popUp);
}

}  // namespace

void BuildMoneyPlate(Ui bar) {
  const Ui plate = bar.Group("Money", place::LeftEdge(0, 379, 0, 2));
  plate.Add<SlantedShape>(palette::panel, 0, 26);
  plate.Icon("money", place::Left(28, 0, 60, 60), palette::brass);
  plate.Label(place::Fill(100, 0, 20, 0), type::money).Owner().Add<MoneyCounter>();
}

void BuildExpenditureEffect(Ui parent) {
  const Ui tag = parent.Group("Expenditure");
  auto& coin = tag.Icon("", place::Left(12, 0, 48, 48), palette::white);
  // The price starts fully transparent, so nothing shows before the first purchase.
  auto& price = tag.Label(place::Fill(72, 0, 0, 0), type::action.In(palette::loss.WithAlpha(0)));

  auto& fade = tag.Add<engine::CanvasGroup>();
  // The tween runs linearly because the callback eases each part itself. Halfway through, the tag
  // has already dropped 35 of its 40, while its opacity is still 0.875.
  auto& tween =
      tag.Add<TweenAnimation>([&fade, drop = TweenAnimation::Slide(tag, {}, {0, -40})](float share) {
        drop(engine::ease::OutCubic(share));
        fade.alpha = 1 - engine::ease::InCubic(share);
      });
  tween.seconds = 1.4F;
  tween.ease = engine::ease::Linear;
  tag.Add<ExpenditureEffect>(tween, price, coin);
}

Ui BuildTokenCounters(Ui parent, const Placement& placement) {
  const Ui row = parent.Group("Tokens", placement);
  for (const Personality personality : allPersonalities) {
    const Ui token = row.Group("Token", place::LeftEdge(CoinLeft(personality), tokenStep));
    token.Icon(LookOf(personality).coin, place::Left(0, 0, coinSize, coinSize), palette::white);
    auto& count = token.Label(place::Fill(coinSize + 10, 0, 4, 0), type::button);
    count.Owner().Add<TokenCounter>(AffinityOf(row.Catalogue(), personality));
  }
  return row;
}

// The row must be one from BuildTokenCounters, since the pop-ups are placed by the same coin
// positions.
void BuildTokenPredictors(Ui row) {
  Shared& shared = row.Catalogue();
  BuildTokenPredictor(row, Personality::MOBSTER, shared.affinityMobsterPrediction);
  BuildTokenPredictor(row, Personality::SCHEMER, shared.affinitySchemerPrediction);
  BuildTokenPredictor(row, Personality::SUBTERFUGE, shared.affinitySubterfugePrediction);
}

}  // namespace game
