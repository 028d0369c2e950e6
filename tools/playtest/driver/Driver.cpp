/*
 * Steps the app by a fixed time per frame and feeds it touches and keys as input events. Waits go
 * through WaitUntil, which runs frames until a condition holds or their number is used up. Taps
 * take a new Sight of the scene each time, since a frame may have moved or covered a control. A
 * relaunch replaces the app, while the data folder, device and camera stay with the driver.
 */
#include "playtest/driver/Driver.hpp"

#include <fmt/ranges.h>

#include <algorithm>

#include "platform/System.hpp"
#include "platform/Window.hpp"
#include "platform/render/Renderer.hpp"
#include "playtest/driver/Sight.hpp"

namespace playtest {
namespace {

using Phase = engine::Touch::Phase;

constexpr int gestureFrames = 12;
constexpr float longestEntrance = 1;

}  // namespace

// Made on the first screenshot, so that a run without any needs no graphics driver.
struct Driver::Camera {
  explicit Camera(Driver& driver)
      : window(driver.options.size, platform::Window::Mode::Offscreen),
        renderer(driver.fonts, driver.pictures) {}

  platform::Window window;
  platform::Renderer renderer;
};

// Members are initialised in the order of their declaration, so options is filled before resources
// reads it; chosen has been moved from by then.
Driver::Driver(Options chosen)
    : options(std::move(chosen)),
      resources(options.assetFolder.empty() ? platform::AssetFolder() : options.assetFolder) {
  if (options.dataFolder.empty()) {
    options.dataFolder = temporaryData.emplace().Location();
  }
  std::filesystem::create_directories(options.dataFolder);
  Launch();
}

// Defined here because the unique_ptr needs the complete Camera to delete it.
Driver::~Driver() = default;

void Driver::Frame() {
  Runtime().Step(options.frameSeconds);
  frameEnded.Raise();
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

void Driver::Ticks(int count) {
  constexpr float longestTick = 60;
  const game::Shared& shared = Shared();
  for (int tick = 0; tick < count; ++tick) {
    const int before = shared.ticksRun.Value();
    WaitUntil([&] { return shared.ticksRun.Value() != before || shared.paused.Value(); }, longestTick);
    // Whatever ended the wait, a tick counts if the counter moved, even when the game paused along
    // with it.
    if (shared.ticksRun.Value() == before) {
      throw core::Error("the game stands paused after {} of {} ticks", tick, count);
    }
  }
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
  // One second at a sixtieth per frame is 60 frames. A condition that holds already costs none.
  for (int frames = core::RoundToInt(seconds / options.frameSeconds); frames > 0 && !done(); --frames) {
    Frame();
  }
  // Asked again so that the last frame counts. A condition that ended the loop is thus asked twice
  // and must hold both times.
  return done();
}

void Driver::Tap(std::string_view name) {
  if (TryTap(name)) {
    return;
  }
  // Waiting ends at once for a control that is absent or disabled; one that is merely out of reach
  // gets up to a second to arrive.
  WaitUntil([&] { return !Sight(Top()).Offers(name) || CanTap(name); }, longestEntrance);
  if (!TryTap(name)) {
    throw core::Error("'{}' {}", name, Sight(Top()).WhyNotTappable(name));
  }
}

bool Driver::TryTap(std::string_view name) {
  const std::optional<Vec2> point = Sight(Top()).PointToTap(name);
  if (point) {
    TapAt(*point);
  }
  return point.has_value();
}

bool Driver::CanTap(std::string_view name) {
  return Sight(Top()).PointToTap(name).has_value();
}

void Driver::TapAt(Vec2 point) {
  Touch(Phase::Down, point);
  Touch(Phase::Up, point);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Touch(Phase::Down, from);
  // Starting from 1, the first move already leaves the start and the twelfth lands exactly on the
  // end.
  for (int frame = 1; frame <= gestureFrames; ++frame) {
    Touch(Phase::Move, core::Lerp(from, to, static_cast<float>(frame) / gestureFrames));
    Frame();
  }
  Touch(Phase::Up, to);
  Frame();
}

// The fingers lie above and below a spot left of centre, which no bar or panel covers.
void Driver::Pinch(float factor) {
  constexpr float widestReach = 300;
  const auto touchBoth = [this](Phase phase, float reach) {
    Touch(phase, {-200, reach}, 0);
    Touch(phase, {-200, -reach}, 1);
    Frame();
  };
  // Keeps the wider end of the gesture at 300: a factor of 2 goes from 150 to 300, and 0.5 from
  // 300 to 150.
  float reach = widestReach / std::max(factor, 1.0F);
  touchBoth(Phase::Down, reach);
  for (int frame = 0; frame < gestureFrames; ++frame) {
    // Twelve steps of the twelfth root multiply up to the whole factor.
    reach *= std::pow(factor, 1.0F / gestureFrames);
    touchBoth(Phase::Move, reach);
  }
  touchBoth(Phase::Up, reach);
}

void Driver::Type(const std::string& text) {
  Runtime().input.textTyped.Raise(text);
  Frame();
}

void Driver::Key(const std::string& name) {
  Runtime().input.keyPressed.Raise(name);
  Frame();
}

void Driver::Suspend() {
  Runtime().SetAppPaused(true);
  Runtime().SetAppPaused(false);
  Frame();
}

void Driver::Relaunch() {
  // The old app must hear of this first, as Launch destroys it.
  Runtime().tree.NotifyAppQuit();
  Launch();
}

std::vector<std::string> Driver::VisibleTexts() {
  return Sight(Top()).Texts();
}

std::vector<std::string> Driver::TappableNames() {
  return Sight(Top()).TappableNames();
}

bool Driver::Sees(std::string_view text) {
  return std::ranges::any_of(
      VisibleTexts(), [text](const std::string& seen) { return seen.find(text) != std::string::npos; });
}

engine::Bitmap Driver::Screenshot() {
  if (!camera) {
    camera = std::make_unique<Camera>(*this);
  }
  engine::DrawList list;
  Runtime().Draw(list);
  camera->renderer.Draw(list, Runtime().View());
  return camera->window.ReadPixels();
}

void Driver::Look(std::string_view name) {
  // The picture is written before anything is judged, so a screen that fails is kept too.
  if (!options.album.empty()) {
    std::filesystem::create_directories(options.album);
    platform::PngFiles::Write(Screenshot(), options.album / fmt::format("{}.png", name));
  }
  const Sight sight(Top());
  std::vector<std::string> faults = sight.Misprints();
  std::ranges::move(sight.Coverings(), std::back_inserter(faults));
  if (!faults.empty()) {
    throw core::Error("{}", fmt::join(faults, "; "));
  }
}

void Driver::Launch() {
  // Destroys any earlier app before building the new one, so references into its scene or shared
  // variables end here.
  app.emplace(
      engine::Host{resources, fonts, pictures, device, options.dataFolder, options.seed, options.audio});
  Runtime().Resize(options.size);
  Frame();
}

void Driver::Touch(Phase phase, Vec2 point, int finger) {
  Runtime().input.Handle({phase, finger, point});
}

}  // namespace playtest
