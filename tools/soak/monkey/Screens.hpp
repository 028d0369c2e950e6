#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"

namespace soak {

// Something that the player can have before them, known by an object that is shown with it.
struct KnownScreen {
  enum class Time { MayRun, Stands };

  std::string_view title;
  std::string_view object;
  Time time = Time::MayRun;

  std::string TallyName() const { return "screen: " + std::string(title); }
};

std::span<const KnownScreen> AllScreens();
std::vector<const KnownScreen*> ShownScreens(const engine::Object& top);

}  // namespace soak
