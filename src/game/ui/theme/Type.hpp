/*
 * Describes text settings as constant values that `Ui` turns into engine text styles. A preset is
 * adjusted by chaining calls, each of which returns a changed copy, so the shared presets stay as
 * they are.
 */
#pragma once

#include <array>

#include "game/ui/theme/Palette.hpp"

namespace game {

// One way of setting text. A text too long for its box shrinks as far as `minSize`.
struct Type {
  // A view that owns nothing, so the name it points to must outlive the type, as the literals
  // below do.
  std::string_view font;
  float size = 0;
  float minSize = 0;
  bool wraps = false;
  // A multiple of `size`, not a height in its own right.
  float leading = 1.3F;
  Color color = palette::cream;
  // 0 is left and 1 is right; for `alignY`, 1 is the top.
  float alignX = 0;
  float alignY = 0.5F;

  constexpr Type In(Color value) const { return With(&Type::color, value); }
  constexpr Type Centered() const { return With(&Type::alignX, 0.5F); }
  constexpr Type RightAligned() const { return With(&Type::alignX, 1.0F); }
  constexpr Type FromTop() const { return With(&Type::alignY, 1.0F); }
  constexpr Type Wrapped() const { return With(&Type::wraps, true); }
  // A height of 60 on a size of 48 stores 1.25. The size must not be 0.
  constexpr Type Spaced(float lineHeight) const { return With(&Type::leading, lineHeight / size); }

 private:
  template <class T>
  constexpr Type With(T Type::*field, T value) const {
    Type changed = *this;
    changed.*field = value;
    return changed;
  }
};

namespace type {

// A file name without a folder: `Ui::Label` puts "Fonts/" in front of it.
inline constexpr std::string_view displayFont = "BebasNeue-Bold.otf";
inline constexpr std::string_view proseFont = "Lato-Regular.ttf";
inline constexpr std::string_view asideFont = "Lato-Italic.ttf";
inline constexpr std::string_view strongFont = "Lato-Bold.ttf";

// Every font that the game bundles.
inline constexpr std::array bundledFonts{displayFont, proseFont, asideFont, strongFont};

// Poster capitals.
inline constexpr Type hero{displayFont, 152, 96, false, 1};
inline constexpr Type money{displayFont, 80, 48, false, 1};
inline constexpr Type title{displayFont, 72, 44, false, 1};
inline constexpr Type action{displayFont, 64, 40, false, 1};
inline constexpr Type button{displayFont, 48, 32, false, 1};
inline constexpr Type label{displayFont, 40, 30, false, 1};
inline constexpr Type smallLabel{displayFont, 32, 26, false, 1};
inline constexpr Type caption{displayFont, 32, 22, false, 1};

// Prose.
inline constexpr Type body{proseFont, 32, 30, true};
inline constexpr Type aside{asideFont, 32, 30, true};
// Leaves out the last values, so it keeps to the defaults of no wrapping and a leading of 1.3.
inline constexpr Type line{proseFont, 32, 30};
inline constexpr Type strong{strongFont, 32, 30};
inline constexpr Type entry{strongFont, 48, 32};

}  // namespace type
}  // namespace game
