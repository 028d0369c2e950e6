/*
 * Owns the parts that an app runs on and offers them, with the host's own, as services. The
 * outside drives it through frames, drawing, resizing and changes of focus or pause.
 */
#include "engine/runtime/Runtime.hpp"

namespace engine {

Runtime::Runtime(const Host& host, std::vector<Terms::Language> languages)
    : dataFolder{host.dataFolder},
      settings(host.dataFolder / "settings.json"),
      terms(host.resources, std::move(languages)),
      chance(host.seed),
      audio(host.resources, chance.visuals, host.audio) {
  services.Provide(host.resources);
  services.Provide(host.fonts);
  // The audio takes its source of chance from a member, so chance must be declared before audio.
  services.Provide(host.pictures);
  services.Provide(host.device);
  services.Provide(dataFolder);
  services.Provide(settings);
  services.Provide(terms);
  services.Provide(chance);
  services.Provide(audio);
  services.Provide(input);
  services.Provide(tweens);
  services.Provide(router);
  Resize(viewport.pixels);
}

void Runtime::Resize(Vec2 pixels) {
  viewport.pixels = pixels;
  // The canvas size is worked out from the pixels, so they are set first.
  tree.SetScreenSize(viewport.CanvasSize());
}

void Runtime::Step(float realSeconds) {
  tree.Step(realSeconds);
  // Tweens follow the tree's clock, not the real seconds passed in.
  tweens.Step(tree.clock.Delta());
  input.EndFrame();
  tree.Settle();
}

void Runtime::Draw(DrawList& list) {
  Screen(tree.Top()).Draw(list, 1 / viewport.PixelsPerUnit());
}

void Runtime::SetFocused(bool focused) {
  if (!focused) {
    input.CancelTouches();
  }
  tree.NotifyFocusChanged(focused);
}

void Runtime::SetAppPaused(bool appPaused) {
  // Touches are dropped on resuming as well as on pausing.
  input.CancelTouches();
  tree.NotifyAppPaused(appPaused);
}

}  // namespace engine
