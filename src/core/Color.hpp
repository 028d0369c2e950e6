/*
 * Holds colours as floats and converts them from packed integers and to and from bytes. Arithmetic
 * does not clamp, so a channel may leave the range 0 to 1 until ToBytes brings it back.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/Math.hpp"

namespace core {

// Red, green, blue and alpha at eight bits each.
using Color32 = std::array<std::uint8_t, 4>;

// Red, green, blue and alpha from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Bits above the lowest 24 are ignored: 0xFF8000 gives red 1, green 128/255 and blue 0.
  static constexpr Color Hex(std::uint32_t rgb) {
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }

  static constexpr Color FromBytes(Color32 bytes) {
    const auto channel = [&bytes](std::size_t index) { return static_cast<float>(bytes[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float brightness) const {
    return {r * brightness, g * brightness, b * brightness, a};
  }
  constexpr Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }

  Color32 ToBytes() const {
    const auto byte = [](float channel) {
      // Rounds to the nearest byte: 0.5 becomes (255 + 1) / 2 = 128. Clamping comes first because
      // converting a float beyond the byte's range is undefined.
      return static_cast<std::uint8_t>((Clamp01(channel) * 510 + 1) / 2);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace core
