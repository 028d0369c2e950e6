#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundEmitter.hpp"
#include "engine/ui/Element.hpp"
#include "game/app/debug/DebugFeature.hpp"

namespace game {

// Shows the list of debug keys, and can keep them locked while it is hidden. Its own key always works.
class DebugMenuManager final : public DebugFeature {
 public:
  using DebugFeature::DebugFeature;

  bool disableDebugIfHidden = true;

  void Toggle() override { SetToggled(!IsToggled()); }

 private:
  void OnStart() override;
  engine::KeyAction& BindInput() override { return DebugAction("Open Debug Menu"); }
  void EnableDebugFeature() override;
  void DisableDebugFeature() override;

  engine::CanvasGroup* canvasGroup = nullptr;
};

// Switches off the scene's interface, and later brings back just what it switched off.
class DebugHideUI final : public DebugFeature {
 public:
  using DebugFeature::DebugFeature;

  // One bit for each layer that counts as interface.
  std::uint32_t UILayers = 0;

 private:
  engine::KeyAction& BindInput() override { return DebugAction("HideUI"); }
  void EnableDebugFeature() override { DisableUIRecursively(Tree().Root()); }
  void DisableDebugFeature() override;
  void OnSceneReplaced() override { SetToggled(false); }

  void DisableUIRecursively(engine::Object& object);
  bool IsUIRoot(const engine::Object& object) const;
  bool IsInUILayer(const engine::Object& object) const;

  std::vector<engine::Ref<engine::Object>> UIRootObjs;
};

class DebugFrameRateMonitor final : public DebugFeature {
 public:
  DebugFrameRateMonitor(engine::Object& owner, engine::Object& frameRateMonitor)
      : DebugFeature(owner), frameRateMonitor(frameRateMonitor) {}

 private:
  engine::KeyAction& BindInput() override { return DebugAction("ShowFrameRateMonitor"); }
  void EnableDebugFeature() override { frameRateMonitor.SetActive(true); }
  void DisableDebugFeature() override { frameRateMonitor.SetActive(false); }

  engine::Object& frameRateMonitor;
};

// It is off again once the scene is back, so that every press restarts.
class DebugRestartScene final : public DebugFeature {
 public:
  using DebugFeature::DebugFeature;

 private:
  engine::KeyAction& BindInput() override { return DebugAction("RestartScene"); }
  void EnableDebugFeature() override { Tree().LoadScene(Tree().ActiveScene()); }
  void DisableDebugFeature() override {}
  void OnSceneReplaced() override { SetToggled(false); }
};

class DebugSlowTime final : public DebugFeature {
 public:
  using DebugFeature::DebugFeature;

  float timeMultiplier = 0.1F;

 private:
  engine::KeyAction& BindInput() override { return DebugAction("SlowTime"); }
  void EnableDebugFeature() override { Tree().clock.timeScale = timeMultiplier; }
  void DisableDebugFeature() override { Tree().clock.timeScale = 1; }
};

// Mutes the music of this scene and of those that follow.
class DebugDisableMusic final : public DebugFeature {
 public:
  using DebugFeature::DebugFeature;

  // Music that plays through middleware has no sources to switch, and is left alone.
  bool usingMiddleware = false;

 private:
  engine::KeyAction& BindInput() override { return DebugAction("DisableMusic"); }
  void EnableDebugFeature() override { usingMiddleware ? DisableMusicMiddleware() : DisableMusic(); }
  void DisableDebugFeature() override { usingMiddleware ? EnableMusicMiddleware() : EnableMusic(); }
  void OnSceneReplaced() override;

  void DisableMusic() { SwitchSources(false); }
  void EnableMusic() { SwitchSources(true); }
  static void DisableMusicMiddleware() {}
  static void EnableMusicMiddleware() {}
  void SwitchSources(bool on);

  std::vector<engine::Ref<engine::AudioSource>> musicSources;
};

}  // namespace game
