/*
 * Provides the fixture on which the world tests run the game without a window. The constructor
 * registers the services and describes scene 0, SetUp loads it, and the helpers then build, let
 * days pass and record events. Tests read the outcome from the shared state, the top bar, the log
 * and the list of events heard.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/services/Settings.hpp"
#include "game/scenes/WorldBuilder.hpp"
#include "game/state/Personality.hpp"
#include "game/world/CaptureController.hpp"
#include "game/world/GameDateDisplay.hpp"
#include "game/world/GameManager.hpp"
#include "game/world/Prices.hpp"
#include "game/world/TimeManager.hpp"
#include "support/LogRecorder.hpp"

namespace game {

// Remembers what the top bar was last told to show.
struct RecordedTopBar final : TimeButtons, DateLabel {
  void SelectButton(TimeButton button) override { selected = button; }
  void SetLocked(bool value) override { locked = value; }
  void ShowDate(const std::string& text) override { date = text; }

  TimeButton selected{};
  bool locked = false;
  std::string date;
};

// The rules of the game on its own map, with nothing drawn and no events. It starts paused, as a game does.
struct WorldScene : testing::Test {
  static constexpr float tolerance = 0.00001F;

  // Nothing is loaded here. AddViews is virtual and runs when the scene loads, by which time the
  // derived fixture is complete and its override is reached.
  WorldScene() {
    services.Provide(resources);
    services.Provide(shared);
    services.Provide(terms);
    services.Provide(chance);
    services.Provide(settings);
    // This runs at every load of scene 0, so the time pointer is renewed each time. AddViews comes
    // last because it needs the finished world.
    tree.SetScene(0, [this](Object& root) {
      root.Add<GameManager>();
      time = &root.Add<TimeManager>(topBar);
      root.Add<CaptureController>();
      root.Add<GameDateDisplay>(topBar);
      AddViews(BuildWorld(root));
    });
  }

  virtual void AddViews(const World& /*world*/) {}

  void SetUp() override { StartScene(); }

  // Also used to reload. The shared state belongs to the fixture and is not constructed anew, but
  // references to regions, laboratories and routes of the previous scene must not be used
  // afterwards.
  void StartScene() {
    tree.LoadScene(0);
    tree.Settle();
  }

  // One pass of the game loop per day, paused or not.
  void Wait(int days) {
    for (int day = 0; day < days; ++day) {
      tree.Step(shared.tickTime.Value());
      tree.Settle();
    }
  }

  void Play(int days) {
    // Normal pace matters, since Wait steps by one tick's time and the fast pace would fit two
    // days into it.
    time->SetTimeNormal();
    Wait(days);
  }

  // The name must belong to a region on the loaded map, as both lookups are dereferenced directly.
  static Region& At(std::string_view name) { return *NodeMap::FindNode(name)->GetRegion(); }

  static NodePath Path(std::initializer_list<std::string_view> names) {
    NodePath path;
    std::ranges::transform(names, std::back_inserter(path), NodeMap::FindNode);
    return path;
  }

  Laboratory& BuildLab(std::string_view region, float production = Laboratory::startingProduction) {
    BuyLaboratory(shared, At(region));
    // Set after the purchase, so the laboratory produces the amount the test asked for.
    At(region).regionLab->baseProduction = production;
    return *At(region).regionLab;
  }

  Route& BuildRoute(std::initializer_list<std::string_view> names) { return BuyRoute(shared, Path(names)); }

  void Choose(Personality personality) { shared.selectedPersonality.Set(static_cast<int>(personality)); }

  // Notes `name` in `heard` on every raise.
  template <class Event>
  void Record(Event& event, const std::string& name) {
    // The subscription is kept for as long as the fixture lives. All recordings share one list,
    // which therefore shows the order across events.
    recordings.push_back(event.Subscribe([this, name](auto&&...) { heard.push_back(name); }));
  }

  // The order of these members matters. Each is built after those it refers to, and destruction
  // runs backwards: the recordings go first, while the list they write to still exists, and the
  // tree goes before the services.
  core::TemporaryFolder folder;
  engine::Resources resources{ASSET_FOLDER};
  Shared shared{resources};
  engine::Terms terms{resources, {{"English", "en"}}};
  engine::Chance chance{1};
  engine::Settings settings{folder.Location() / "settings.json"};
  engine::Services services;
  tests::LogRecorder log;
  RecordedTopBar topBar;
  engine::SceneTree tree{services};
  TimeManager* time = nullptr;
  std::vector<std::string> heard;
  std::vector<core::Subscription> recordings;
};

}  // namespace game
