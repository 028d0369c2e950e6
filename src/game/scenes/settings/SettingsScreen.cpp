/*
 * Builds the settings of a scene: a layer with the lasting managers, and on it a group of pages
 * that starts hidden. SettingsPanelUI switches between the settings page and the question about
 * quitting, and the opener and the page buttons call it. Volume sliders send their changes to
 * MusicParametersManager, which sits on the layer and not on the hidden pages.
 */
#include "game/scenes/settings/SettingsScreen.hpp"

#include <fmt/core.h>

#include "game/scenes/settings/LanguageSelector.hpp"
#include "game/sound/GameMusicManager.hpp"
#include "game/sound/TapSounds.hpp"
#include "game/ui/settings/SettingsPanelUI.hpp"
#include "game/ui/theme/BarUi.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float settingRowHeight = 104;

// One ruled line of the page, headed by an icon and a name.
Ui AddSettingRow(Ui content, float line, std::string_view icon, std::string_view key) {
  const Ui row = content.Group("Row", place::TopEdge(line * settingRowHeight, settingRowHeight));
  row.Icon(icon, place::Left(0, 0, 56, 56), palette::blood);
  row.Term(key, place::Left(80, 0, 220, 64), type::button.In(palette::ink));
  return row;
}

// Writes the value once at the start, since the label would otherwise stay blank until the slider
// first moved. A value of 0.456 shows as 46%. The label is its own listener because the closure
// refers to it.
void ShowAsPercentage(engine::Slider& slider, engine::Text& label) {
  const auto show = [&label](float value) { label.Set(fmt::format("{}%", core::RoundToInt(100 * value))); };
  show(slider.Value());
  label.Listen(slider.valueChanged, show);
}

// The bar is thinner than a finger needs, so an unseen area extends it by `reach` on each side,
// which brings its height to metric::touch. Were that 96 and the bar 24, `reach` would be 36.
engine::Slider& AddVolumeSlider(Ui row, std::string name) {
  constexpr float reach = (metric::touch - BarUi::height) / 2;
  row.Line(place::BottomEdge(0, 2), palette::rule);
  engine::Slider& slider =
      BarUi(row, "Track", place::Right(148, 0, 640, BarUi::height)).AddSlider(palette::red);
  slider.Owner().name = std::move(name);
  Ui(slider.Owner()).Group("Reach", place::Fill(-reach)).Add<engine::TouchArea>();

  // The knob hangs on the end of the fill and so moves with the value. Half of its width of 44
  // stands out beyond the end, which centres it on the value.
  const Ui knob = Ui(slider.FillObject()).Group("Knob", place::Right(-22, 0, 44, 68));
  knob.Add<CutShape>(palette::ink, 10.0F);
  knob.Add<CutShape>(palette::brass, 10.0F).rimWidth = 8;
  ShowAsPercentage(slider,
                   row.Label(place::Right(0, 0, 112, 64), type::button.In(palette::ink).RightAligned()));
  return slider;
}

VolumeSliders BuildVolumes(Ui content, Ui layer) {
  auto& music = AddVolumeSlider(AddSettingRow(content, 0, "music", "SETTINGS_MUSIC"), "Music Volume");
  auto& effects = AddVolumeSlider(AddSettingRow(content, 1, "sound", "SETTINGS_EFFECTS"), "Effects Volume");
  // The effects slider goes first here, although music has the upper row.
  const VolumeSliders sliders{effects, music};

  auto& volumes = layer.Add<MusicParametersManager>(sliders);
  volumes.Listen(music.valueChanged, &MusicParametersManager::ChangeMusicVolume);
  volumes.Listen(effects.valueChanged, &MusicParametersManager::ChangeSFXVolume);

  // Letting go of the slider gives a sample of the new level.
  SFXSingle& sample = AddSound(layer, "click");
  // The state also changes when the slider is pressed, so the sample plays only if it is no longer
  // held.
  sample.Listen(effects.stateChanged, [&sample, &effects] {
    if (!effects.IsPressed()) {
      sample.Play();
    }
  });
  return sliders;
}

// Fills in the question page and the button that leads to it. Confirming runs `saveAndQuit`, and
// cancelling goes back to the settings.
void OfferSaveAndQuit(const DialogUi& settings, const DialogUi& question, SettingsPanelUI& panel,
                      std::function<void()> saveAndQuit) {
  settings.SecondaryButton("Save And Quit", "SETTINGS_SAVE_AND_QUIT")
      .OnTap(panel, &SettingsPanelUI::ShowSaveAndQuit);
  question.Heading("SETTINGS_SAVE_AND_QUIT_TITLE");
  question.Body("SETTINGS_SAVE_AND_QUIT_TEXT");
  question.SecondaryButton("Cancel", "COMMON_CANCEL").OnTap(panel, &SettingsPanelUI::ShowSettings);
  question.PrimaryButton("Confirm", "SETTINGS_SAVE_AND_QUIT").OnTap(std::move(saveAndQuit));
}

void OfferPrivacyOptions(const DialogUi& settings) {
  Shared& shared = settings.Catalogue();
  const ButtonUi entry = settings.CornerButton("Privacy Options", "SETTINGS_PRIVACY");
  entry.OnTap([&shared] { shared.privacyOptionsRequested.Raise(); });
  // The entry is shown only while privacy options are required. The closure keeps a copy of the
  // button handle, since `entry` ends with this function.
  entry.button.Watch(shared.privacyOptionsRequired, [entry](bool required) { entry->SetActive(required); });
}

}  // namespace

LanguageManager& BuildSettings(Ui root, ButtonUi opener, std::function<void()> saveAndQuit) {
  const Ui layer = root.OnLayer("Settings Layer", Layer::Settings);
  auto& languages = layer.Add<LanguageManager>();
  AddMusic(root);
  AddTapSounds(root);

  const Ui pages = layer.Group("Settings Panel");
  pages->SetActive(false);
  const DialogUi settings = pages.Dialog("Settings Page", {1240, 744});
  const DialogUi question = pages.Dialog("Save And Quit Page", {1040, 460});

  settings.Heading("SETTINGS_TITLE");
  const VolumeSliders sliders = BuildVolumes(settings.content, layer);
  AddSettingRow(settings.content, 2, "language", "SETTINGS_LANGUAGE");
  // The language row has only its icon and name. The selector takes the line below, at 3 * 104 =
  // 312, where it has the full width.
  BuildLanguageSelector(settings.content, place::TopEdge(3 * settingRowHeight, metric::touch), languages);

  auto& panel = pages.Add<SettingsPanelUI>(settings, question, sliders);
  opener.OnTap(panel, &SettingsPanelUI::Open);
  settings.PrimaryButton("Close Settings", "SETTINGS_CLOSE")
      .OnTap(panel, &SettingsPanelUI::OnDenyButtonPressed);
  // An empty function counts as false. The question page exists even then, because SettingsPanelUI
  // takes both pages, but nothing is put on it and no button leads there.
  if (saveAndQuit) {
    OfferSaveAndQuit(settings, question, panel, std::move(saveAndQuit));
  }
  OfferPrivacyOptions(settings);
  return languages;
}

}  // namespace game
