/*
 * Builds the event dialog, a page with the picture and region gauges on the left, and the story
 * and responses on the right. Each part has its own builder, which returns the images, texts or
 * options that change from event to event. BuildEventDialog gathers these into the view of one
 * EventPanelUI, then connects each response button to it. The dialog starts inactive, and the
 * panel is reached through the CanvasManager or the returned reference.
 */
#include "game/scenes/event_dialog/EventDialog.hpp"

#include <fmt/core.h>

#include "game/scenes/event_dialog/ResponseButton.hpp"
#include "game/scenes/region_panel/RegionGauges.hpp"
#include "game/ui/theme/BarUi.hpp"
#include "game/ui/theme/Entrance.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// The rest of the page is measured from this size: the region strip starts below it at 560, which
// leaves 152 of the page's 712, and the story starts to its right at 960.
constexpr Vec2 eventPictureSize{960, 560};

struct EventPictures {
  engine::Image& background;
  engine::Image& foreground;
};

struct EventTexts {
  engine::Text& heading;
  engine::Text& detail;
};

EventPictures BuildEventPictures(Ui page) {
  const Ui frame = page.Group("Picture", place::TopLeft(0, 0, eventPictureSize.x, eventPictureSize.y));
  frame.Add<engine::Mask>();
  // Braces evaluate from left to right, so the background is made first and lies beneath the
  // foreground.
  const EventPictures pictures{frame.Illustration({}), frame.Illustration({})};
  // Just the foreground slides in, against a background that stays put; the mask on the frame
  // clips both.
  Ui(pictures.foreground.Owner()).EntersFrom({0, -40}, 0.45F);

  // The picture would otherwise cover the page's cut corner.
  constexpr float cut = metric::panelCut;
  frame.Group("Corner", place::TopLeft(-cut / 2, 0, cut, cut)).Add<SlantedShape>(palette::ink, 0.0F, cut);
  return pictures;
}

// The icon takes 44 and the bar starts at 56, so a gauge is 296 wide in all. The one at 312 ends
// at 608, clear of the next at 640, which ends at 936 inside the 960 of the strip.
void BuildEventGauge(Ui strip, RegionGauge gauge, float x, float y) {
  BuildRegionGaugeIcon(strip, gauge, place::Left(x, y, 44, 44));
  BuildRegionBar(strip, gauge, place::Left(x + 56, y, 240, BarUi::height), Predicts::Yes);
}

// The returned heading is the region's name and the detail is the severity of the event.
EventTexts BuildEventRegion(Ui page) {
  constexpr float row = 30;
  const Ui strip = page.Group("Region", place::LeftEdge(0, eventPictureSize.x, eventPictureSize.y));
  BuildEventGauge(strip, RegionGauge::Control, 312, row);
  BuildEventGauge(strip, RegionGauge::Police, 640, row);
  BuildEventGauge(strip, RegionGauge::Cartel, 640, -row);
  strip.Icon("supply", place::Left(312, -row, 44, 44));
  BuildSupplyStars(strip, place::Left(366, -row, 240, 44), Predicts::Yes);
  return {strip.Label(place::Left(metric::padding, row, 264, 56), type::button),
          strip.Label(place::Left(metric::padding, -row, 264, 48), type::label.In(palette::brass))};
}

EventTexts BuildEventStory(Ui page) {
  constexpr float lineHeight = 42;
  const Ui paper = page.Plate("Story", place::TopEdge(0, 282, eventPictureSize.x), palette::paper);
  paper.Group("Rule", place::TopEdge(90, 8)).Add<DoubleRule>(palette::red);
  // The ruling and the prose share lineHeight, so the lines of text keep step with the ruled
  // lines. Change the spacing of both together.
  paper.Group("Ruling", place::Fill(0, 106, 0, 0)).Add<Ruling>(lineHeight);
  return {paper.Label(place::TopEdge(6, 84, metric::padding, metric::padding), type::title.In(palette::ink)),
          paper.Prose(place::Fill(metric::padding, 108, 10, 0),
                      type::body.In(palette::ink).FromTop().Spaced(lineHeight))};
}

std::array<EventOptionUI*, responsesPerEvent> BuildEventOptions(Ui page) {
  constexpr float step = 136;
  constexpr float secondsApart = 0.06F;
  std::array<EventOptionUI*, responsesPerEvent> options{};
  for (int index = 0; index < responsesPerEvent; ++index) {
    const auto row = static_cast<float>(index);
    // Rows are 136 apart and 122 high, which leaves gaps of 14; the first two start at 299 and
    // 435.
    const ButtonUi button =
        page.Button(fmt::format("Response {}", index + 1), place::TopRight(24, 299 + row * step, 784, 122));
    // The responses come in one after another, with delays of 0.06, 0.12 seconds and so on.
    button.Add<Entrance>(Vec2{40, 0}, metric::entranceSeconds).delay = (row + 1) * secondsApart;
    options.at(index) = &BuildResponseButton(button);
  }
  return options;
}

}  // namespace

EventPanelUI& BuildEventDialog(Ui layer, CanvasManager& canvases) {
  const Ui dialog = layer.Scrim("Event Dialog");
  // Switched off before its content is built, so the dialog stays out of sight until something
  // activates it.
  dialog->SetActive(false);
  dialog.EntersFrom({0, 0}, 0.2F);

  const Ui page = dialog.Panel("Page", place::Center(0, 0, 1792, 712));
  const EventPictures pictures = BuildEventPictures(page);
  const EventTexts region = BuildEventRegion(page);
  const EventTexts story = BuildEventStory(page);
  const auto options = BuildEventOptions(page);

  // The view's parts must exist before the panel does, so the prediction component is added to the
  // dialog ahead of it. The sounds are given the layer and not the dialog, which is inactive at
  // first.
  auto& panel = dialog.Add<EventPanelUI>(EventPanelUI::View{
      .eventTitle = story.heading,
      .eventDesc = story.detail,
      .eventSeverityText = region.detail,
      .regionName = region.heading,
      .eventImg = pictures.foreground,
      .backgroundImg = pictures.background,
      .options = options,
      .predictionUI = dialog.Add<EventPredictionUI>(),
      .appearSFX = AddSound(layer, "event_appear"),
      .selectSFX = AddSound(layer, "event_select"),
      .confirmSFX = AddSound(layer, "event_confirm"),
  });
  for (int index = 0; index < responsesPerEvent; ++index) {
    // The option sits on the same object as its button, which is why Get finds one here. The index
    // is captured by value, so each listener keeps the number of its own response.
    panel.Listen(options.at(index)->Owner().Get<engine::Button>()->clicked,
                 [&panel, index] { panel.ResponsePressed(index); });
  }
  canvases.eventPanelUI = &panel;
  return panel;
}

}  // namespace game
