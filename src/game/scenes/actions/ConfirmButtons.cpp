/*
 * Wires a dialog's two buttons to the panel's deny and confirm handlers; a tap on the confirming
 * one also plays the stamp sound.
 */
#include "game/scenes/actions/ConfirmButtons.hpp"

#include "game/sound/SFXSingle.hpp"

namespace game {

ButtonUi AddConfirmButtons(const DialogUi& dialog, ConfirmPanel& panel, const ButtonStyle& style) {
  dialog.SecondaryButton("Cancel", "COMMON_CANCEL").OnTap(panel, &ConfirmPanel::OnDenyButtonPressed);
  return dialog.PrimaryButton("Confirm", "COMMON_CONFIRM", style)
      .OnTap(panel, &ConfirmPanel::OnConfirmButtonPressed)
      .OnTap(AddSound(dialog, "stamp"), &SFXSingle::Play);
}

}  // namespace game
