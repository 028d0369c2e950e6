/*
 * Runs the settings panel and the language selector through taps and drags, and judges them by
 * what a fake audio device records, by the pause state and by where the language names come to
 * rest. The sound tests relaunch the game to see that a setting outlives a run, and the selector
 * test turns one of two selectors that share a language manager.
 */
#include <gtest/gtest.h>

#include "game/scenes/settings/LanguageSelector.hpp"
#include "game/ui/settings/LanguageSelectorUI.hpp"
#include "game/world/PauseHold.hpp"
#include "support/FakeAudioDevice.hpp"
#include "support/TestGame.hpp"
#include "support/TestScene.hpp"

namespace game {
namespace {

struct SettingsSoundTest : testing::Test {
  void Slide(std::string_view name, float value) {
    // The drag starts at the middle of the track and ends at the given fraction of its width, so
    // 0.25 lets go a quarter of the way along.
    const core::Rect track = game.Top().Find(name)->WorldRect();
    game.Drag(track.At({0.5F, 0.5F}), track.At({value, 0.5F}));
  }

  // The level of the first frame after the tap, with all earlier effects rung out.
  float HeardOnTouching(std::string_view name) {
    // The first recording is thrown away; it only lets a second pass. The tap goes to a point
    // instead of a name, so it also reaches a button that is not interactable.
    device.Record(1);
    game.TapAt(game.Top().Find(name)->WorldRect().At({0.5F, 0.5F}));
    return device.Record(1).front().left;
  }

  // The device stands before the game because the game keeps a pointer to it and has to be
  // destroyed first.
  tests::FakeAudioDevice device;
  tests::TestGame game{{.audio = &device}};
};

TEST_F(SettingsSoundTest, MusicTurnedOffStaysOffFromTheFirstFrameOfTheNextRun) {
  device.levels = {{"base", 0.5F}};
  game.Relaunch();
  // Without music to begin with, the silence expected below would prove nothing.
  EXPECT_GT(device.After(1).left, 0);

  game.Tap("Settings");
  game.Wait(1);
  Slide("Music Volume", 0);
  EXPECT_EQ(device.After(1).left, 0);
  game.Relaunch();
  // The very first frame is checked, since a volume applied a little after the start would let a
  // moment of music through.
  EXPECT_EQ(device.Record(1).front().left, 0);
}

TEST_F(SettingsSoundTest, ButtonsClickOrKnockAtTheEffectsVolume) {
  device.levels = {{"click", 0.2F}, {"refusal", 0.6F}};
  game.Relaunch();
  game.Wait(1);
  EXPECT_FLOAT_EQ(HeardOnTouching("Settings"), 0.2F);

  game.Wait(1);
  Slide("Effects Volume", 0.25F);
  // At a quarter of the volume the click falls from 0.2 to 0.05, and the refusal of the disabled
  // button from 0.6 to 0.15.
  EXPECT_NEAR(HeardOnTouching("Next Language"), 0.05F, 0.001F);
  game.Top().Find("Next Language")->Get<engine::Button>()->SetInteractable(false);
  EXPECT_NEAR(HeardOnTouching("Next Language"), 0.15F, 0.001F);
}

TEST(SettingsPanelTest, ClosingLeavesAnotherHoldStanding) {
  tests::TestGame game;
  game.Tap("Play");
  PauseHold other(game.Find<LanguageManager>(), game.Shared());
  other.Take();
  game.Tap("Settings");
  game.Tap("Close Settings");
  EXPECT_TRUE(game.Shared().paused.Value());
  other.GiveBack();
  EXPECT_FALSE(game.Shared().paused.Value());
}

// The three names from left to right, each of which must be resting in a slot.
std::string LanguageOrder(Object& selector) {
  std::array<std::string, 3> slots;
  for (const engine::Text* label : selector.GetAllBelow<engine::Text>()) {
    // Names rest at minus one, zero or plus one slot distance from the centre, which gives slots
    // 0, 1 and 2. A name caught between two slots fails the check below.
    const float slot = label->Owner().LocalPosition().x / LanguageSelectorUI::slotDistance + 1;
    EXPECT_NEAR(slot, std::round(slot), 0.001F);
    slots.at(static_cast<std::size_t>(core::RoundToInt(slot))) = label->Value();
  }
  return slots[0] + " " + slots[1] + " " + slots[2];
}

TEST(LanguageSelectorTest, EverySelectorCentresTheChosenLanguageHoweverFastItIsTurned) {
  tests::TestScene scene([](Ui root) {
    root.Service<engine::Settings>().SetInt("LANGUAGE", 1);
    auto& languages = root.Add<LanguageManager>();
    BuildLanguageSelector(root.Group("Turned"), place::Center(0, 200, 1200, 96), languages);
    const Ui idle = root.Group("Idle");
    BuildLanguageSelector(idle, place::Center(0, 0, 1200, 96), languages);
    // Both selectors have arrows of the same names; this one takes no touches, so the taps turn
    // the other and this one can only follow through the manager.
    idle.Add<engine::CanvasGroup>().takesTouches = false;
  });
  EXPECT_EQ(LanguageOrder(*scene.Top().Find("Turned")), "English Español Català");

  // There is no wait between the taps, so they arrive while the names are still moving. Two steps
  // on and one back make one step in total, from Español to Català.
  for (const char* arrow : {"Next Language", "Next Language", "Previous Language"}) {
    scene.Tap(arrow);
  }
  scene.Wait(1);
  EXPECT_EQ(LanguageOrder(*scene.Top().Find("Turned")), "Español Català English");
  EXPECT_EQ(LanguageOrder(*scene.Top().Find("Idle")), "Español Català English");
}

}  // namespace
}  // namespace game
