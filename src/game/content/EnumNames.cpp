/*
 * Builds one table of names for each enumeration at compile time and hands out views of it. The
 * overloads differ only in their parameter's type, which picks the instance of the shared
 * template; the value passed is ignored.
 */
#include "game/content/EnumNames.hpp"

#include <array>

namespace game {
namespace {

template <class Enum>
NameTable TableOf() {
  // Being static, the array outlives the call, so the span returned below stays valid for the
  // whole run. Its length comes from NameCount, so a newly named value enlarges the table by
  // itself.
  static constexpr auto names = [] {
    std::array<std::string_view, NameCount<Enum>()> table{};
    for (std::size_t number = 0; number < table.size(); ++number) {
      table.at(number) = NameOf(static_cast<Enum>(number));
    }
    return table;
  }();
  return names;
}

}  // namespace

NameTable NamesOf(ChairmanEvent::Parameter /*kind*/) {
  return TableOf<ChairmanEvent::Parameter>();
}

NameTable NamesOf(ChairmanEvent::EventNature /*kind*/) {
  return TableOf<ChairmanEvent::EventNature>();
}

NameTable NamesOf(ChairmanEvent::EventPersonality /*kind*/) {
  return TableOf<ChairmanEvent::EventPersonality>();
}

NameTable NamesOf(PassiveEffectData::Effect /*kind*/) {
  return TableOf<PassiveEffectData::Effect>();
}

NameTable NamesOf(ChairmanTraitEffect::Parameter /*kind*/) {
  return TableOf<ChairmanTraitEffect::Parameter>();
}

NameTable NamesOf(Upgrade::CostType /*kind*/) {
  return TableOf<Upgrade::CostType>();
}

NameTable NamesOf(UpgradeEffect::Parameter /*kind*/) {
  return TableOf<UpgradeEffect::Parameter>();
}

}  // namespace game
