#include "game/ui/notices/NewsPanelUI.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/Record.hpp"
#include "core/Strings.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Region.hpp"

namespace game {
namespace {

constexpr std::string_view focusHintKey = "TOP_UNPAUSE_HINT";
constexpr std::string_view regionPlaceholder = "{region_name}";

// A copy that has passed the stop by less than this is still drawn back to it.
constexpr float rightStopMargin = 10;

Vec2& PositionOf(const engine::Text& copy) {
  return copy.Owner().placement.position;
}

float RightEdgeOf(const engine::Text& copy) {
  return PositionOf(copy).x + copy.Owner().placement.size.x;
}

}  // namespace

// A paused game would keep a headline waiting outside for as long as the pause lasts, so it starts in view.
void NewsPanelUI::ResizeRectAndPlay() {
  showingFocusHint = false;
  currentText = PrepareNewsString();
  LayOut(newsText, isPaused.Value() ? startPadding : Owner().Size().x + startPadding);
  RestartRoutine(runner, Scroll());
}

void NewsPanelUI::OnStart() {
  Listen(terms.languageChanged, &NewsPanelUI::Localize);
  Listen(isPaused.changed, &NewsPanelUI::OnPausedChanged);
  newsData = newsJson.empty() ? NewsData::Load(Service<engine::Resources>())
                              : core::FromJson<NewsData>(newsJson, Owner().name);
  ResizeRectAndPlay();
}

void NewsPanelUI::OnFocusChanged(bool focused) {
  if (!focused) {
    ShowFocusHint();
  }
}

void NewsPanelUI::OnAppPaused(bool appPaused) {
  if (appPaused) {
    ShowFocusHint();
  }
}

void NewsPanelUI::OnPausedChanged() {
  if (showingFocusHint && !isPaused.Value()) {
    ResizeRectAndPlay();
  }
}

void NewsPanelUI::ShowFocusHint() {
  showingFocusHint = true;
  runner.Stop();
  Write(newsText, terms.Translate(focusHintKey), {startPadding, baseY});
  Write(newsSecondText, "", {Owner().Size().x + startPadding, baseY});
}

std::string NewsPanelUI::PrepareNewsString() const {
  if (newsData.items.empty()) {
    return currentText;
  }
  const int index = VisualRandom().Int(0, static_cast<int>(newsData.items.size()));
  std::string text = terms.Translate(NewsData::HeadlineKey(index));
  const std::vector<Region*> regions = GameManager::GetAllRegions();
  if (regions.empty() || text.find(regionPlaceholder) == std::string::npos) {
    return text;
  }
  return core::ReplaceAll(std::move(text), regionPlaceholder,
                          VisualRandom().Pick(regions)->GetLocalizedName());
}

void NewsPanelUI::Write(engine::Text& copy, const std::string& text, Vec2 position) {
  copy.Set(text);
  copy.Owner().SetActive(!text.empty());
  copy.Owner().placement.size.x = std::ceil(copy.PreferredWidth());
  PositionOf(copy) = position;
}

void NewsPanelUI::LayOut(engine::Text& first, float x) {
  Write(first, currentText, {x, baseY});
  Write(OtherCopy(first), currentText, {EntryBehind(first), baseY});
}

Routine NewsPanelUI::Scroll() {
  // The copies go round until their time is up and one of them has the stop still ahead of it.
  for (float scrolled = 0; scrolled < loopDuration || NextToStop() == nullptr;) {
    co_await NextFrame{};
    MoveCopies({-FrameStep(), 0});
    RecycleCopies();
    scrolled += isPaused.Value() ? 0 : Time().Delta();
  }

  engine::Text* visible = NextToStop();
  for (float way = RightEdgeOf(*visible) - StopX(); way != 0;) {
    co_await NextFrame{};
    const float step = std::min(FrameStep(), way);
    MoveCopies({-step, 0});
    way -= step;
  }
  co_await Seconds{endDelay};
  runner = StartRoutine(SlideUp(visible));
}

Routine NewsPanelUI::SlideUp(engine::Text* top) {
  if (std::string next = PrepareNewsString(); !next.empty()) {
    currentText = std::move(next);
  }
  engine::Text& bottom = OtherCopy(*top);
  Write(bottom, currentText, {0, baseY - Owner().Size().y});
  // Once begun, a change of headline goes through, so that no pause leaves two halves on show.
  for (float way = Owner().Size().y; way > 0;) {
    co_await NextFrame{};
    const float step = std::min(scrollSpeed * Time().Delta(), way);
    MoveCopies({0, step});
    way -= step;
  }
  co_await Seconds{startDelay};
  LayOut(bottom, 0);
  runner = StartRoutine(Scroll());
}

// While the game is paused the ticker stands still, but never with nothing to read.
float NewsPanelUI::FrameStep() const {
  return isPaused.Value() && ShowsHeadline() ? 0 : scrollSpeed * Time().Delta();
}

// A copy shows its headline when it begins at the left, or fills at least half of the ticker.
bool NewsPanelUI::ShowsHeadline() const {
  const float width = Owner().Size().x;
  return std::ranges::any_of(std::array{&newsText, &newsSecondText}, [&](const engine::Text* copy) {
    const float left = PositionOf(*copy).x;
    return left <= startPadding && (left >= 0 || RightEdgeOf(*copy) >= width / 2);
  });
}

void NewsPanelUI::MoveCopies(Vec2 offset) {
  PositionOf(newsText) += offset;
  PositionOf(newsSecondText) += offset;
}

void NewsPanelUI::RecycleCopies() {
  for (const engine::Text* copy : {&newsText, &newsSecondText}) {
    if (RightEdgeOf(*copy) <= 0) {
      PositionOf(*copy).x = EntryBehind(OtherCopy(*copy));
    }
  }
}

// However short the headline, its next copy comes in from outside and never appears in mid-air.
float NewsPanelUI::EntryBehind(const engine::Text& leader) const {
  return std::max(RightEdgeOf(leader), Owner().Size().x) + repeatSpacing;
}

engine::Text* NewsPanelUI::NextToStop() const {
  engine::Text& leader = RightEdgeOf(newsText) < RightEdgeOf(newsSecondText) ? newsText : newsSecondText;
  for (engine::Text* copy : {&leader, &OtherCopy(leader)}) {
    if (RightEdgeOf(*copy) > StopX() - rightStopMargin) {
      return copy;
    }
  }
  return nullptr;
}

engine::Text& NewsPanelUI::OtherCopy(const engine::Text& copy) const {
  return &copy == &newsText ? newsSecondText : newsText;
}

}  // namespace game
