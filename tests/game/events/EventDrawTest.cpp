/*
 * Checks how the next event for a region is drawn: by filters that narrow a list of candidates,
 * then by a weighted pick among those left. Tests offer a few events, set the severities of one
 * region and look at the survivors or at the shares over many draws. The filters change the list
 * they are given, so repeated draws start from a fresh copy.
 */
#include <deque>
#include <map>

#include "game/events/EventDraw.hpp"
#include "game/world/WorldScene.hpp"

namespace game {
namespace {

using testing::ElementsAre, testing::FloatNear, testing::Pointwise;

struct EventDrawTest : WorldScene {
  using enum ChairmanEvent::EventNature;
  using enum ChairmanEvent::Parameter;

  ChairmanEvent& Offer(ChairmanEvent::EventNature nature, float minSeverity = 0) {
    ChairmanEvent& event = records.emplace_back();
    event.nature = nature;
    event.minSeverity = minSeverity;
    offered.push_back(&event);
    return event;
  }

  // Gives each effect a response of its own, so the order of the effects is the order of the
  // responses.
  ChairmanEvent* OfferWith(const std::vector<ResponseEffect>& oneEffectPerResponse) {
    ChairmanEvent& event = Offer(GENERAL);
    for (const ResponseEffect& effect : oneEffectPerResponse) {
      event.responses.push_back({"", {effect}});
    }
    return &event;
  }

  EventList Filtered(auto filter) const {
    EventList events = offered;
    filter(events);
    return events;
  }

  // The pick must return an offered event: for any other, null included, the index is one past the
  // end and at() throws. Over 20,000 draws a share strays by about 0.0035 at most as standard
  // deviation, well inside the tolerance.
  void ExpectShares(auto pick, const std::vector<float>& expected) {
    constexpr int draws = 20000;
    std::vector<float> shares(offered.size());
    for (int i = 0; i < draws; ++i) {
      shares.at(std::ranges::find(offered, pick()) - offered.begin()) += 1.0F / draws;
    }
    EXPECT_THAT(shares, Pointwise(FloatNear(0.01F), expected));
  }

  // Hands out the same region each time, so a second call also changes what an earlier reference
  // sees.
  static Region& Andes(float police, float cartel) {
    At("Andes").policeSeverity = police;
    At("Andes").cartelSeverity = cartel;
    return At("Andes");
  }

  // A deque keeps its elements in place as it grows; in a vector the pointers in offered would
  // dangle.
  std::deque<ChairmanEvent> records;
  EventList offered;
  EventDraw draw{shared, chance.gameplay};
};

TEST_F(EventDrawTest, NatureFollowsSeveritiesAndLeanings) {
  for (const auto nature : {CARTEL, POLICE, GENERAL}) {
    Offer(nature);
  }
  shared.personalitySchemer.Set(0.66F);
  const auto pickIn = [&](const Region& region) {
    // One event per nature is offered, so the first one left tells which nature was drawn.
    return
        [&] { return Filtered([&](EventList& events) { draw.FilterEventsByNature(region, events); }).at(0); };
  };
  // The severities alone would put cartel to police at 0.6 to 0.4, or 1.5 to 1. The expected 3 to
  // 1 leaves a factor of 2 to the leanings.
  ExpectShares(pickIn(Andes(0.4F, 0.6F)), {0.644F, 0.215F, 0.142F});
  ExpectShares(pickIn(Andes(0, 0)), {0, 0, 1});
}

TEST_F(EventDrawTest, PersonalityFollowsLeanings) {
  using enum ChairmanEvent::EventPersonality;
  for (const auto personality : {ANY, CAPITALIST, SCHEMER, SUBTERFUGE}) {
    Offer(GENERAL).personality = personality;
  }
  shared.personalitySchemer.Set(0.66F);
  // Events open to any personality are never drawn while others are on offer, and the schemer's
  // weight is twice that of each other one.
  ExpectShares(
      [&] { return Filtered([&](EventList& events) { draw.FilterEventsByPersonality(events); }).at(0); },
      {0, 0.25F, 0.5F, 0.25F});
}

TEST_F(EventDrawTest, CertaintyFavoursEventsJustBelowTheSeverity) {
  for (const float minSeverity : {0.2F, 0.4F, 0.4F, 0.6F}) {
    Offer(GENERAL, minSeverity);
  }
  // The shares fit weights that grow as e^(g x c / (1 - c)), with g the lead in minimum severity
  // and c the certainty. For a lead of 0.2 at 0.75 that is e^0.6, about 1.82, and 0.392 / 0.215
  // agrees. At 1 the exponent has no finite value, and the closest events split the draws evenly.
  const std::map<float, std::vector<float>> sharesByCertainty{
      {0, {0.333F, 0.333F, 0.333F, 0}},
      {0.75F, {0.215F, 0.392F, 0.392F, 0}},
      {0.9F, {0.076F, 0.462F, 0.462F, 0}},
      {1, {0, 0.5F, 0.5F, 0}},
  };
  // The event at 0.6 is never drawn here although one severity is 0.8, so a general event is not
  // measured by the worse of the two.
  const Region& region = Andes(0.2F, 0.8F);
  for (const auto& [certainty, shares] : sharesByCertainty) {
    SCOPED_TRACE(certainty);
    shared.eventCertainty.Set(certainty);
    ExpectShares([&] { return draw.SelectWeightedRandomEvent(offered, region); }, shares);
  }
  EXPECT_EQ(draw.SelectWeightedRandomEvent(offered, Andes(0.1F, 0.1F)), nullptr);
}

TEST_F(EventDrawTest, SeverityIsThatOfTheEventsNature) {
  const ChairmanEvent* justReached = &Offer(CARTEL, 0.5F);
  Offer(CARTEL, 0.6F);
  // The police severity of 0.9 does not help a cartel event, and a minimum equal to the severity
  // still passes.
  EventDraw::FilterEventsBySeverity(Andes(0.9F, 0.5F), offered);
  EXPECT_THAT(offered, ElementsAre(justReached));
}

TEST_F(EventDrawTest, ASeverityBelowZeroStillAdmitsTheMildestEvents) {
  const ChairmanEvent* mildest = &Offer(GENERAL);
  // Compared as it stands, -0.1 would fall short of the minimum of 0 and leave no event at all, so
  // each of the three steps has to allow for it.
  const Region& pacified = Andes(-0.1F, -0.1F);
  draw.FilterEventsByNature(pacified, offered);
  EventDraw::FilterEventsBySeverity(pacified, offered);
  EXPECT_EQ(draw.SelectWeightedRandomEvent(offered, pacified), mildest);
}

TEST_F(EventDrawTest, EventsNeedWhatTheyWouldChange) {
  const ChairmanEvent* plain = OfferWith({{MONEY, 1}});
  const ChairmanEvent* onLab = OfferWith({{MONEY, 1}, {PRODUCTION, 1}});
  // The value is 0, so it is the parameter that calls for a route, not the size of the change.
  const ChairmanEvent* onRoute = OfferWith({{DESTROY_ROUTE, 0}});
  const auto filter = [](EventList& events) {
    EventDraw::FilterEventsByRegionInfrastructure(At("Andes"), events);
  };

  EXPECT_THAT(Filtered(filter), ElementsAre(plain));
  BuildLab("Andes");
  EXPECT_THAT(Filtered(filter), ElementsAre(plain, onLab));
  BuildRoute({"Andes", "Amazonia"});
  EXPECT_THAT(Filtered(filter), ElementsAre(plain, onLab, onRoute));
}

TEST_F(EventDrawTest, TheFirstTwoResponsesMustBeAffordable) {
  const ResponseEffect free{MONEY, 1};
  const ResponseEffect refused{LOYALTY, -2};
  // A single response is too few even when it is affordable, while a refused third one does no
  // harm.
  OfferWith({free});
  OfferWith({refused, free, free});
  OfferWith({free, refused, free});
  const ChairmanEvent* two = OfferWith({free, free});
  const ChairmanEvent* thirdRefused = OfferWith({free, free, refused});
  draw.FilterEventsByEffectValidity(At("Andes"), offered);
  EXPECT_THAT(offered, ElementsAre(two, thirdRefused));
}

}  // namespace
}  // namespace game
