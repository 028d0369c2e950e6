#pragma once

#include <memory>
#include <optional>

#include "core/TypeName.hpp"
#include "game/scenes/App.hpp"
#include "platform/Fonts.hpp"
#include "platform/PngFiles.hpp"

namespace playtest {

using core::Vec2;

struct Options {
  std::uint32_t seed = 1;
  core::Path dataFolder;   // Empty for a temporary one.
  core::Path assetFolder;  // Empty for the game's own.
  core::Path album;        // Where the screens that are looked at are kept; empty to draw none.
  Vec2 size{1920, 1080};
  float frameSeconds = 1.0F / 60;
  engine::AudioDevice* audio = nullptr;  // None for a silent run.
};

// Plays the real app on a virtual clock, with no display, through the touches and keys a player has. Whatever
// cannot be done throws a core::Error that says why.
class Driver {
 public:
  explicit Driver(Options options = {});
  ~Driver();

  engine::Event<> frameEnded;

  game::App& App() { return *app; }
  game::Shared& Shared() { return app->shared; }
  engine::Runtime& Runtime() { return app->runtime; }
  engine::Object& Top() { return app->runtime.tree.Top(); }
  const core::Path& DataFolder() const { return options.dataFolder; }
  const std::vector<std::string>& OpenedUrls() const { return device.openedUrls; }

  // The first T in the scene, shown or not.
  template <class T>
  T& Find() {
    const std::vector<T*> found = Top().GetAllBelow<T>();
    if (found.empty()) {
      throw core::Error("the scene has no {}", core::TypeName(typeid(T)));
    }
    return *found.front();
  }

  void Frame();
  void Wait(float seconds);
  void Ticks(int count);

  // Lets frames pass until `done` holds; false when `seconds` went by first.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  // Touches the control of that name. One that is still sliding in is waited for, as a player would.
  void Tap(std::string_view name);
  bool TryTap(std::string_view name);
  bool CanTap(std::string_view name);

  // Points are on the canvas.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Pinch(float factor);
  void Type(const std::string& text);
  void Key(const std::string& name);

  // Sends the app to the background and brings it back.
  void Suspend();

  // Quits the app and starts it afresh in the same data folder.
  void Relaunch();

  std::vector<std::string> VisibleTexts();
  std::vector<std::string> TappableNames();

  // Whether one of the visible texts contains `text`.
  bool Sees(std::string_view text);

  engine::Bitmap Screenshot();

  // Throws if a visible text is misprinted. With an album, a screenshot of that name goes into it.
  void Look(std::string_view name);

 private:
  struct Camera;

  struct QuietDevice final : engine::Device {
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void ShowKeyboard(bool /*show*/) override {}

    std::vector<std::string> openedUrls;
  };

  void Launch();
  void Touch(engine::Touch::Phase phase, Vec2 point, int finger = 0);

  Options options;
  std::optional<core::TemporaryFolder> temporaryData;
  engine::Resources resources;
  platform::Fonts fonts;
  platform::PngFiles pictures;
  QuietDevice device;
  std::unique_ptr<Camera> camera;
  std::optional<game::App> app;
};

}  // namespace playtest
