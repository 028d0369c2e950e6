#include "game/scenes/chairman/Creation.hpp"

#include "engine/ui/Viewport.hpp"
#include "game/scenes/chairman/PersonalitySelector.hpp"
#include "game/ui/creation/PatronNameUI.hpp"
#include "game/ui/creation/PatronSelectorUI.hpp"
#include "game/ui/creation/PersonalityPanelUI.hpp"
#include "game/ui/creation/PersonalitySelectorUI.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// The scene is set in the middle 1080 of the screen, as on a 16:9 one; on a taller screen the stripes
// above and the desk below reach on to its edges.
constexpr float deskHeight = 212;
constexpr float deskTop = deskHeight - engine::Viewport::minCanvasHeight / 2;  // From the middle.
constexpr float seamLean = 72;

// One side of the screen, reaching `overlap` past the middle.
Placement LeftHalf(float overlap) {
  return {.anchorMin = {0, 0}, .anchorMax = {0.5F, 1}, .pivot = {0, 0.5F}, .size = {overlap, 0}};
}

Placement RightHalf(float overlap) {
  return {.anchorMin = {0.5F, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5F}, .size = {overlap, 0}};
}

// As wide as the parent, from its foot up to a height measured from its middle.
Placement FromFootTo(float height) {
  return {.anchorMin = {0, 0}, .anchorMax = {1, 0.5F}, .pivot = {0.5F, 0}, .size = {0, height}};
}

void BuildPatronCarousel(Ui side) {
  static constexpr Vec2 size{696, 835};
  const Ui stage =
      side.Group("Portraits", place::Center(-PatronSelectorUI::shownX, deskTop - 10 + size.y / 2, 0, 0));
  auto& carousel = stage.Add<PatronSelectorUI>([](Object& parent) -> Object& {
    return Ui(parent).Illustration({}, place::Center(PatronSelectorUI::shownX, 0, size.x, size.y)).Owner();
  });
  side.Button("Previous Patron", place::Center(-400, 76, metric::touch, 128), button_style::dark)
      .WithIcon("chevron_left")
      .OnTap(carousel, &PatronSelectorUI::OnLeftButtonPressed);
  side.Button("Next Patron", place::Center(400, 76, metric::touch, 128), button_style::dark)
      .WithIcon("chevron_right")
      .OnTap(carousel, &PatronSelectorUI::OnRightButtonPressed);
}

// The rim that lights up round the field while it is being typed in.
engine::TweenAnimation& BuildEditingRim(Ui field) {
  auto& rim = field.Group("Rim", place::Fill(-10)).Add<CutShape>(palette::brass, 20);
  rim.rimWidth = 4;
  return field.Add<engine::TweenAnimation>([&rim](float share) { rim.color.a = share; });
}

void BuildNameEntry(Ui entry, engine::Button& start) {
  entry.Term("CREATION_NAME", place::TopEdge(-4, 40), type::label.In(palette::dim));

  const Ui field = entry.Group("Name", place::BottomEdge(0, 104));
  field.Add<CutShape>(palette::paper, metric::controlCut).blocksTouches = true;
  field.Line(place::BottomEdge(18, 2, 24, 24), palette::rule);
  auto& prompt =
      field.Term("CREATION_NAME_PROMPT", place::Fill(48, 0, 120, 0), type::aside.In(palette::fadedInk));
  auto& name = field.Label(place::Fill(32, 0, 120, 0), type::entry.In(palette::ink));
  auto& caret = Ui(name.Owner()).Line(place::Left(0, 0, 4, 48).PivotedAt({-1, 0.5F}), palette::red);

  field.Add<PatronNameUI>(PatronNameUI::View{
      .input = field.Add<engine::TextInput>(name, caret.Owner(), PatronNameUI::characterLimit),
      .panelTween = BuildEditingRim(field),
      .typingSFX = AddSound(field, "typing"),
      .prompt = prompt.Owner(),
      .characterCount =
          field.Label(place::RightEdge(24, 92), type::line.In(palette::fadedInk).RightAligned()),
      .startButton = start});
}

Ui BuildSelectorBackground(Ui screen) {
  screen.Group("Seam", RightHalf(4)).Add<SlantedShape>(palette::brass, seamLean, 0);
  const Ui background = screen.Group("Personality", RightHalf(0));
  background.Add<SlantedShape>(palette::panel, seamLean, 0);
  background.Add<PersonalitySelectorBackgroundUI>();
  return background;
}

}  // namespace

Object& BuildCreation(Ui root) {
  const Ui screen = root.OnLayer("Creation", Layer::Creation);
  screen.Add<engine::TouchArea>();

  // Built first, so that in a continued game it removes the screen before the rest can start and write.
  auto& menu = screen.Add<PersonalityPanelUI>();

  screen.Illustration(screen.LoadPicture("Pictures/slats"), LeftHalf(seamLean / 2));
  const Ui patron = screen.Group("Patron", LeftHalf(0));
  BuildPatronCarousel(patron);
  const Ui desk = patron.Plate("Desk", FromFootTo(deskTop), palette::ink);

  const Ui column = BuildSelectorBackground(screen).Group(
      "Selector", place::Center(10, 0, 812, engine::Viewport::minCanvasHeight));
  BuildPersonalitySelector(column);
  const ButtonUi start = column.Button("Start", place::BottomEdge(40, metric::mainAction), button_style::main)
                             .WithCaption("CREATION_START", type::action)
                             .OnTap(menu, &PersonalityPanelUI::OnPersonalitySelected);

  BuildNameEntry(desk.Group("Name Entry", place::Top(-10, 16, 780, 156)), start);
  return screen;
}

}  // namespace game
