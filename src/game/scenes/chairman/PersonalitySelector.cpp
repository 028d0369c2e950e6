/*
 * Builds a column that shows one personality at a time, with a row of three coins above two
 * carousels: motto and perks first, abilities below. BuildSlides lays out both carousels through a
 * fill function, and both take their words from ProspectusOf and their colours from LookOf.
 * PersonalitySelectorUI receives the two finished carousels, so it is added after them and before
 * the arrow buttons that call it. The coins have no link to the selector and follow the
 * catalogue's selectedPersonality instead.
 */
#include "game/scenes/chairman/PersonalitySelector.hpp"

#include <vector>

#include "game/scenes/chairman/AbilityLooks.hpp"
#include "game/ui/creation/FadeOffCentre.hpp"
#include "game/ui/creation/PersonalitySelectorUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// The info block runs from 176 to 484, which is 308 high, and the abilities follow directly from
// 484 to 909. Moving abilitiesTop therefore resizes the info block as well.
constexpr float infoTop = 176;
constexpr float abilitiesTop = 484;
constexpr float abilitiesHeight = 425;
// Perk rows and ability rows both start their summaries here, so the text lines up across the two
// carousels.
constexpr float summaryLeft = 300;
constexpr float captionGap = metric::padding;  // Between a caption and the summary beside it.
constexpr float abilityCaptionLeft = 92;       // Past the ability's tile.

struct Prospectus {
  std::string_view motto;
  std::string_view surplus;
  std::string_view secured;
  std::vector<AbilityLook> abilities;
};

// Looks the entry up by the enum's numeric value, so the entries below must stay in the order of
// Personality. A value past the end makes at() throw. The table is built anew on each call and the
// entry is returned as a copy.
Prospectus ProspectusOf(Personality personality) {
  using namespace ability_look;
  const std::array<Prospectus, allPersonalities.size()> all{{
      {"CREATION_MOBSTER_MOTTO",
       "CREATION_MOBSTER_SURPLUS",
       "CREATION_MOBSTER_SECURED",
       {casino, dismantle, stillLoyalty, troublemaker, reroll}},
      {"CREATION_SCHEMER_MOTTO",
       "CREATION_SCHEMER_SURPLUS",
       "CREATION_SCHEMER_SECURED",
       {surgery, spies, pacify, personalityChange}},
      {"CREATION_SUBTERFUGE_MOTTO",
       "CREATION_SUBTERFUGE_SURPLUS",
       "CREATION_SUBTERFUGE_SECURED",
       {inspiration, shuffle, controlMode, loyaltyMode}},
  }};
  return all.at(static_cast<std::size_t>(personality));
}

void BuildPerk(Ui row, std::string_view name, std::string_view effect, Color color) {
  row.Term(name, place::LeftEdge(0, summaryLeft - captionGap), type::label.In(color));
  row.Term(effect, place::Fill(summaryLeft, 0, 0, 0), type::line);
}

void BuildPersonalityInfo(Ui panel, Personality personality) {
  const PersonalityLook& look = LookOf(personality);
  const Prospectus prospectus = ProspectusOf(personality);
  panel.Term(look.term, place::TopEdge(0, 140, 112, 112), type::hero.In(look.color).Centered());
  panel.Term(prospectus.motto, place::TopEdge(140, 44), type::aside.Centered());
  BuildPerk(panel.Group("Surplus", place::TopEdge(200, 48)), "CREATION_SURPLUS", prospectus.surplus,
            look.color);
  BuildPerk(panel.Group("Secured", place::TopEdge(248, 48)), "CREATION_SECURED", prospectus.secured,
            look.color);
}

void BuildAbilityRow(Ui row, const AbilityLook& ability, Color color) {
  row.Line(place::TopEdge(0, 2), palette::raised);
  // The tile is 72 wide and the caption starts at 92, which leaves 20 between them.
  const Ui tile = row.Group("Tile", place::Left(0, -1, 72, 72));
  tile.Add<CutShape>(color.WithAlpha(0.2F), 12);
  tile.Icon(ability.icon, place::Fill(12), color);
  row.Term(ability.caption,
           place::LeftEdge(abilityCaptionLeft, summaryLeft - abilityCaptionLeft - captionGap), type::label);
  row.Term(ability.summary, place::Fill(summaryLeft, 0, 0, 0), type::body.In(palette::dim).Spaced(36));
}

void BuildAbilityList(Ui panel, Personality personality) {
  // The list is copied out because the Prospectus is a temporary that is gone after this
  // statement.
  const std::vector<AbilityLook> abilities = ProspectusOf(personality).abilities;
  // The rows share the fixed height equally: the mobster's five abilities get 85 each, the others'
  // four get 106.25. An empty list would divide by zero here.
  const float step = abilitiesHeight / static_cast<float>(abilities.size());
  for (float top = 0; const AbilityLook& ability : abilities) {
    BuildAbilityRow(panel.Group("Ability", place::TopEdge(top, step)), ability, LookOf(personality).color);
    top += step;
  }
}

// One panel for each personality, with the mobster's in the centre.
Carousel BuildSlides(Ui strip, float reach, void (*fill)(Ui, Personality)) {
  const auto slide = [&](Personality personality, float x) {
    // Equal and opposite insets move the slide sideways by x without changing its width.
    const Ui panel = strip.Group("Slide", place::Fill(x, 0, -x, 0));
    panel.Add<FadeOffCentre>(reach / 2);
    fill(panel, personality);
    return panel;
  };
  // The slides go in from left to right. Both carousels are built here, so they share this order
  // and differ only in reach and content.
  return {slide(Personality::SUBTERFUGE, -reach), slide(Personality::MOBSTER, 0),
          slide(Personality::SCHEMER, reach), reach};
}

void BuildPersonalityCoins(Ui column) {
  constexpr float step = 92;
  // Three coins land at -92, 0 and 92. They follow the order of allPersonalities, which is set
  // apart from the order of the slides.
  for (float x = -step; const Personality personality : allPersonalities) {
    // The pivot in the middle lets the coin shrink around its own centre; at 0.78 it is about 56
    // across instead of 72.
    auto& coin = column.Icon(LookOf(personality).coin, place::Top(x, 98, 72, 72).PivotedAt({0.5F, 0.5F}),
                             palette::white);
    // The selection is stored as an int, hence the cast before comparing. The coin itself does the
    // watching, and the callback keeps a reference to it.
    coin.Watch(column.Catalogue().selectedPersonality, [&coin, personality](int selected) {
      const bool chosen = selected == static_cast<int>(personality);
      coin.color.a = chosen ? 1 : 0.5F;
      coin.Owner().scale = Vec2(chosen ? 1 : 0.78F);
    });
    x += step;
  }
}

}  // namespace

void BuildPersonalitySelector(Ui column) {
  column.Term("CREATION_CHOOSE_PERSONALITY", place::TopEdge(36, 52), type::label.In(palette::dim).Centered());
  BuildPersonalityCoins(column);

  const auto abilities =
      BuildSlides(column.Group("Abilities", place::TopEdge(abilitiesTop, abilitiesHeight).Across(0)),
                  PersonalitySelectorUI::abilitiesReach, BuildAbilityList);
  const auto info =
      BuildSlides(column.Group("Info", place::TopEdge(infoTop, abilitiesTop - infoTop).Across(0)),
                  PersonalitySelectorUI::infoReach, BuildPersonalityInfo);
  auto& selector = column.Add<PersonalitySelectorUI>(abilities, info);

  column.Button("Previous Personality", place::TopLeft(0, infoTop + 6, metric::touch, 128))
      .WithIcon("chevron_left")
      .OnTap(selector, &PersonalitySelectorUI::OnLeftButtonPressed);
  column.Button("Next Personality", place::TopRight(0, infoTop + 6, metric::touch, 128))
      .WithIcon("chevron_right")
      .OnTap(selector, &PersonalitySelectorUI::OnRightButtonPressed);
}

}  // namespace game
