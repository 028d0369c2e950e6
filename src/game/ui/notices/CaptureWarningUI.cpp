/*
 * Writes the days left of the hunt into the translated warning, afresh at each capture and change
 * of language.
 */
#include "game/ui/notices/CaptureWarningUI.hpp"

#include <string>

#include "core/Strings.hpp"
#include "game/world/HuntLength.hpp"

namespace game {

void CaptureWarningUI::Localize() {
  warningText.Set(core::ReplaceAll(terms.Translate("CAPTURE_WARNING_TEXT"), "{days}",
                                   std::to_string(HuntDaysLeft(shared))));
}

}  // namespace game
