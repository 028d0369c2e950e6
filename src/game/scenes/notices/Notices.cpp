/*
 * Builds the game's notices: toasts on a layer of their own, and two dialogs under the shared
 * notices layer. For each, the widgets are laid out first, then a component is given references to
 * them, and then the events or buttons that drive it are connected. The region panel must already
 * be built, because the toast's slot looks up a part of it.
 */
#include "game/scenes/notices/Notices.hpp"

#include "game/sound/SFXSingle.hpp"
#include "game/ui/hud/ChairmanFillSlider.hpp"
#include "game/ui/notices/CaptureWarningUI.hpp"
#include "game/ui/notices/NotorietyReportToastUI.hpp"
#include "game/ui/notices/ToastManager.hpp"
#include "game/ui/notices/ToastSlot.hpp"
#include "game/ui/theme/BarUi.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

// Touches pass through a toast, since it comes unasked over whatever the player is doing. It stands just
// above the bottom bar, over the sea south of the map, where no screen keeps anything that must be read.
void BuildToasts(Ui layer, const GameplayLayers& layers) {
  constexpr float cut = metric::controlCut;
  constexpr float badgeWidth = 84;
  constexpr float aboveBar = 16;
  // A little narrower than the gap between the abilities and the region panel.
  const Ui toast = layer.Group("Toast", place::Bottom(80, metric::barHeight + aboveBar, 540, 80));
  toast.Add<CutShape>(palette::paper, cut).castsShadow = true;
  toast.EntersFrom({0, -40});
  // Find's result is used unchecked, so the region panel must contain a "Sliding Panel" by now.
  auto& slot = toast.Add<ToastSlot>(ToastSlot::View{*layers.regionPanel->Find("Sliding Panel"),
                                                    layers.upgrades, layer.Catalogue().eventOpen});
  toast->SetActive(false);

  const Ui badge = toast.Group("Badge", place::LeftEdge(0, badgeWidth));
  badge.Add<CutShape>(palette::blood, cut);
  // A strip as wide as the cut squares off the badge's right side, where it meets the paper.
  badge.Line(place::RightEdge(0, cut), palette::blood);
  // Added after the badge so that the rim runs over it as well as over the paper.
  toast.Group("Rim").Add<CutShape>(palette::blood, cut).rimWidth = 4;
  auto& icon = badge.Icon("", place::Center(0, 0, 50, 50));
  auto& text =
      toast.Label(place::Fill(badgeWidth + 24, 0, metric::padding, 0), type::strong.In(palette::ink));

  // The manager sits on the layer, not on the toast, so it stays active while the toast is hidden.
  auto& toasts = layer.Add<ToastManager>(ToastManager::View{toast, slot, text, icon});
  toasts.obtainedIcon = layer.LoadIcon("bell");
  toasts.lostIcon = layer.LoadIcon("warning");
  AddSound(layer, "toast").Listen(toasts.toastShown, &SFXSingle::Play);
  // Either ending clears the toasts, which would otherwise linger over the end screen.
  toasts.Listen(layer.Catalogue().winEvent, &ToastManager::DismissAll);
  toasts.Listen(layer.Catalogue().loseEvent, &ToastManager::DismissAll);
}

// Where the year has left the chairman, since the report darkens the gauge in the bottom bar.
void BuildNotorietySoFar(Ui page) {
  // Caption, bar and fill share this width; the slider takes it as the length of a full gauge.
  constexpr float width = 340;
  page.Term("HUD_NOTORIETY", place::BottomLeft(80, 88, width, 44), type::label.In(palette::ink));
  Object& fill = BarUi(page, "Notoriety So Far", place::BottomLeft(82, 56, width, BarUi::height))
                     .AddFill(palette::notoriety)
                     .Owner();
  FloatVariable& notoriety = page.Catalogue().notorietyProgress;
  // The event reports only later changes, so the present value is pushed in once by hand; without
  // that the gauge would not show it until notoriety next moved.
  fill.Add<ChairmanFillSlider>(notoriety.changed, fill, width).OnValueChanged(notoriety.Value());
}

void BuildNotorietyReport(Ui notice) {
  const Bill::Captions captions{
      "REPORT_LABORATORIES", "REPORT_ROUTES", "", "REPORT_SUBTOTAL", "REPORT_MULTIPLIER", "", "REPORT_TOTAL"};
  // The page is sized from the same captions that the Bill below is built with, so a line added to
  // them makes room for itself.
  const DialogUi dialog = notice.Dialog("Notoriety Report", Bill::PageSize(captions));
  dialog.Heading("REPORT_TITLE");
  dialog.page.Icon("notoriety", place::TopRight(48, 24, 72, 72), palette::blood);
  BuildNotorietySoFar(dialog.page);
  // The component belongs to the notice group, so closing the dialog does not switch it off too.
  auto& report = notice.Add<NotorietyReportToastUI>(dialog, dialog.content.Add<Bill>(captions));
  dialog.PrimaryButton("Dismiss", "COMMON_OK").OnTap(report, &NotorietyReportToastUI::OnDismissButtonPressed);
}

void BuildCaptureWarning(Ui notice) {
  const DialogUi dialog = notice.Dialog("Capture Warning", {1040, 680});
  dialog.Heading("CAPTURE_WARNING_TITLE");
  dialog.page.Icon("capture", place::TopRight(48, 24, 72, 72), palette::blood);
  // Body is called without a key because the component receives the text itself, to fill in.
  auto& warning = notice.Add<CaptureWarningUI>(dialog, dialog.Body());
  dialog.PrimaryButton("Dismiss", "COMMON_OK").OnTap(warning, &CaptureWarningUI::OnDismissButtonPressed);
}

}  // namespace

void BuildNotices(const GameplayLayers& layers) {
  BuildToasts(layers.root.OnLayer("Toast Layer", Layer::Toast), layers);
  BuildNotorietyReport(layers.notices.Group("Yearly Notice"));
  BuildCaptureWarning(layers.notices.Group("Capture Notice"));
}

}  // namespace game
