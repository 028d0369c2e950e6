/*
 * Saves the shared variables as entries of name, type and text, and restores them one by one. A
 * bad entry costs only its own variable, while a missing or unparsable file ends the load before
 * anything is changed. An entry is read, matched to a variable by name, converted by its type,
 * checked against the rule for typed texts and then held within its range. The date is mended
 * after that, because it depends on three variables together. The `restored` list records which
 * variables the last load set.
 */
#include "game/save/AtomSaveLoadManager.hpp"

#include <algorithm>
#include <array>

#include "core/Date.hpp"
#include "core/Error.hpp"
#include "core/Log.hpp"
#include "game/chairman/ChairmanName.hpp"
#include "game/state/Ranges.hpp"
#include "game/ui/creation/NameFonts.hpp"
#include "game/world/SavedNumber.hpp"

namespace game {
namespace {

using engine::ValueText;

template <class T>
std::optional<std::string> IfReadable(const std::string& raw) {
  // The value is parsed only as a test; the saved text itself is passed on unchanged.
  return ValueText<T>::Read(raw) ? std::optional(raw) : std::nullopt;
}

std::optional<std::string> IfReadableInEitherCulture(const std::string& raw) {
  // The invariant culture comes first, so a text that both cultures can read takes its invariant
  // meaning. The number is then written out afresh, and what follows sees one form whichever
  // culture matched.
  for (const core::Culture culture : {core::Culture::Invariant(), core::Culture::Current()}) {
    if (const std::optional<float> number = core::ParseFloat(raw, culture)) {
      return ValueText<float>::Write(WithinReason(*number));
    }
  }
  return std::nullopt;
}

struct SavedType {
  std::string_view name;
  std::optional<std::string> (*convert)(const std::string& raw);
};

// A variable whose type is not listed here can't be restored: its entry ends in the error for an
// unknown type.
constexpr std::array savedTypes{
    SavedType{ValueText<float>::typeName, IfReadableInEitherCulture},
    SavedType{ValueText<int>::typeName, IfReadable<int>},
    SavedType{ValueText<bool>::typeName, IfReadable<bool>},
    SavedType{ValueText<std::string>::typeName, IfReadable<std::string>},
};

const SavedType* FindSavedType(std::string_view name) {
  const auto* type = std::ranges::find(savedTypes, name, &SavedType::name);
  return type != savedTypes.end() ? type : nullptr;
}

// Texts that the player typed, which must still obey the rule of the field that took them.
struct TypedText {
  // The pointer to member says which variable the rule belongs to, and Obeying compares addresses
  // to find it.
  StringVariable Shared::*variable;
  std::string (*kept)(std::string_view text, const std::function<bool(char32_t)>& drawable);
};

constexpr std::array typedTexts{TypedText{&Shared::patronName, KeptName}};

void ResetEach(const engine::VariableList& variables) {
  std::ranges::for_each(variables, &engine::AnyVariable::Reset);
}

// An entry that is not made of texts is as unreadable as a text that is no value: it costs its own variable,
// never the others.
std::optional<AtomAssetData> ReadEntry(const core::JsonValue& item) {
  try {
    // A value that is present but null is failed by hand, while one that is absent goes on to
    // ReadJson.
    if (const auto value = item.Find("value"); value && value->IsNull()) {
      value->Fail("expected a text");
    }
    AtomAssetData entry;
    core::ReadJson(item, entry);
    return entry;
  } catch (const core::Error& failure) {
    core::LogWarning("[AtomSaveLoadManager] {}; that variable keeps its value", failure.what());
    return std::nullopt;
  }
}

}  // namespace

bool AtomSaveLoadManager::SaveAll() {
  AtomSaveData data;
  for (const engine::AnyVariable* atom : atoms) {
    // Every variable is gathered before Write is called, so the file gets them all in one go.
    data.atomData.push_back({std::string(atom->Name()), std::string(atom->TypeName()), atom->Text()});
  }
  if (!Write(data)) {
    return false;
  }
  core::LogInfo("Atoms saved to {}", path.string());
  return true;
}

bool AtomSaveLoadManager::LoadAll() {
  // Cleared before the first early return, so after a failed load Restored answers false for every
  // variable.
  restored.clear();
  if (!FileExists()) {
    core::LogWarning("No Atom save file found at {}", path.string());
    return false;
  }
  const std::optional<core::JsonValue> json = SaveIO::Parse(path, "atomData");
  if (!json) {
    core::LogWarning("[AtomSaveLoadManager] Save file could not be parsed; skipping atom load.");
    return false;
  }
  for (const core::JsonValue& item : (*json)["atomData"].Items()) {
    const std::optional<AtomAssetData> entry = ReadEntry(item);
    if (!entry) {
      continue;
    }
    // An entry that matches no variable is dropped without a message, and a variable without an
    // entry keeps its value.
    if (const auto atom = std::ranges::find(atoms, entry->atomName, &engine::AnyVariable::Name);
        atom != atoms.end()) {
      Restore(**atom, *entry);
    }
  }
  // Day, month and year may come in any order in the file, so the date can be judged only once
  // every entry is in.
  KeepDateReal();
  core::LogInfo("Atoms loaded from save file");
  return true;
}

bool AtomSaveLoadManager::Restored(const engine::AnyVariable& atom) const {
  // Compares addresses, so it asks about this very variable and not one of the same name.
  return std::ranges::count(restored, &atom) > 0;
}

// A day that its month lacks becomes the month's last, rather than the calendar's start, so that the dated
// events already passed do not come round again.
void AtomSaveLoadManager::KeepDateReal() {
  IntVariable& day = shared.currentDay;
  const int month = shared.currentMonth.Value();
  const int year = shared.currentYear.Value();
  // If even the first of the month doesn't exist, the month or the year is wrong and there is no
  // last day to take, so the date is left alone. A saved 31 April fails only the first test and
  // becomes 30 April.
  if (core::ExistingDate(year, month, day.Value()) || !core::ExistingDate(year, month, 1)) {
    return;
  }
  const std::chrono::year_month_day_last last{std::chrono::year{year},
                                              std::chrono::month_day_last{std::chrono::month(month)}};
  core::LogWarning("{}: the saved {} {} is no day of {}/{}, and the month's last is taken", path.string(),
                   day.Name(), day.Value(), month, year);
  day.Set(static_cast<int>(unsigned{last.day()}));
}

void AtomSaveLoadManager::ResetAll() {
  ResetTransient();
  ResetEach(atoms);
  core::LogInfo("All shared variables were reset to their initial values.");
}

void AtomSaveLoadManager::ResetTransient() {
  ResetEach(shared.transient);
}

std::optional<std::string> AtomSaveLoadManager::ConvertWithCultureFallback(const std::string& raw,
                                                                           std::string_view typeName) {
  const SavedType* type = FindSavedType(typeName);
  // An unknown type and an unreadable text both give nullopt; Restore looks the type up again to
  // tell them apart.
  return type != nullptr ? type->convert(raw) : std::nullopt;
}

void AtomSaveLoadManager::LoadAtomsFromResources() {
  // SaveAll, LoadAll and ResetAll walk this list, so it decides which variables they reach, and it
  // has to be filled before they run.
  atoms = shared.saved;
  core::LogInfo("Loaded {} shared variables from the catalogue's saved list.", atoms.size());
}

void AtomSaveLoadManager::Restore(engine::AnyVariable& atom, const AtomAssetData& entry) {
  // An entry without a type stands for no value at all, which only a text can hold.
  const bool isNull = entry.typeName.empty();
  const std::string_view typeName =
      isNull ? ValueText<std::string>::typeName : std::string_view(entry.typeName);
  // An entry without a type is read as an empty text, whatever its value says. For a variable that
  // is not a text it then fails the type comparison below.
  const std::optional<std::string> text = ConvertWithCultureFallback(isNull ? "" : entry.value, typeName);

  // The order of these tests picks the message. An unknown type also leaves `text` empty, so it
  // has to be ruled out before the text is blamed. The types are compared before SetFromText, so a
  // saved int never lands in a float variable.
  if (FindSavedType(typeName) == nullptr) {
    core::LogError("Type '{}' not found for atom {} ({})", typeName, entry.atomName, path.string());
  } else if (!text) {
    core::LogWarning("Failed to convert saved string '{}' to {}: it is no value for {} ({})", entry.value,
                     typeName, entry.atomName, path.string());
  } else if (typeName != atom.TypeName()) {
    core::LogError("Failed to set BaseValue for atom {}: expected a {} ({})", entry.atomName, atom.TypeName(),
                   path.string());
  } else if (const std::optional<std::string> kept = Obeying(atom, *text)) {
    atom.SetFromText(*kept);
    restored.push_back(&atom);
    // The range is enforced after the value is set, so a variable that had to be held still counts
    // as restored, and the warning can show both the saved value and the one it ended at.
    if (!HoldWithinRange(shared, atom)) {
      core::LogWarning("{}: the saved {} '{}' lies outside what the rules allow, and is held at {}",
                       path.string(), entry.atomName, entry.value, atom.Text());
    }
  }
}

std::optional<std::string> AtomSaveLoadManager::Obeying(const engine::AnyVariable& atom,
                                                        const std::string& text) const {
  const auto* typed = std::ranges::find_if(
      typedTexts, [&](const TypedText& rule) { return &(shared.*rule.variable) == &atom; });
  // Variables without a rule for typed texts take the converted text as it is.
  if (typed == typedTexts.end()) {
    return text;
  }
  std::string kept = typed->kept(text, [this](char32_t character) {
    // A character passes only if EveryFontDraws accepts it.
    return EveryFontDraws(Service<engine::Resources>(), Service<engine::FontMetrics>(), character);
  });
  // This comes before the test for emptiness, so a text that was saved empty and stays so is
  // restored, while one that lost all its characters is left out and its variable keeps its value.
  if (kept == text) {
    return kept;
  }
  if (kept.empty()) {
    core::LogWarning("The saved {} holds nothing that it may hold, and is left out ({})", atom.Name(),
                     path.string());
    return std::nullopt;
  }
  core::LogWarning("The saved {} holds more than it may, and only '{}' is kept ({})", atom.Name(), kept,
                   path.string());
  return kept;
}

}  // namespace game
