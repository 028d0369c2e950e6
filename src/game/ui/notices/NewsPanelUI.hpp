#pragma once

#include <string>

#include "engine/ui/Text.hpp"
#include "game/content/NewsData.hpp"
#include "game/state/GameComponent.hpp"

namespace game {

// The news ticker. Two copies of a headline follow each other through its object's rectangle for a while;
// then one stops against the right edge, and the next headline pushes it out from below.
class NewsPanelUI final : public GameComponent {
 public:
  // The labels are children of the owner, placed by their left edges from its left edge.
  NewsPanelUI(Object& owner, engine::Text& newsText, engine::Text& newsSecondText)
      : GameComponent(owner), newsText(newsText), newsSecondText(newsSecondText) {}

  float scrollSpeed = 100;
  float repeatSpacing = 64;
  float loopDuration = 30;
  float endDelay = 1;
  float startDelay = 1;
  float startPadding = 6;
  float endPadding = 10;
  std::string newsJson;  // When not empty, it is read in place of the game's own list.

  // Starts afresh, with a new headline coming in from the right.
  void ResizeRectAndPlay();
  void Localize() { ResizeRectAndPlay(); }

 private:
  void OnStart() override;
  void OnFocusChanged(bool focused) override;
  void OnAppPaused(bool appPaused) override;

  void OnPausedChanged();
  void ShowFocusHint();

  std::string PrepareNewsString() const;
  static void Write(engine::Text& copy, const std::string& text, Vec2 position);
  void LayOut(engine::Text& first, float x);

  Routine Scroll();
  Routine SlideUp(engine::Text* top);
  float FrameStep() const;
  bool ShowsHeadline() const;
  void MoveCopies(Vec2 offset);
  void RecycleCopies();
  float EntryBehind(const engine::Text& leader) const;
  float StopX() const { return Owner().Size().x - endPadding; }
  engine::Text* NextToStop() const;
  engine::Text& OtherCopy(const engine::Text& copy) const;

  BoolVariable& isPaused = shared.paused;

  engine::Text& newsText;
  engine::Text& newsSecondText;
  NewsData newsData;
  float baseY = newsText.Owner().placement.position.y;
  RoutineHandle runner;
  std::string currentText;
  bool showingFocusHint = false;
};

}  // namespace game
