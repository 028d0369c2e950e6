#pragma once

#include <string>

#include "engine/scene/Ref.hpp"

namespace engine {
class Terms;
}

namespace game {

// A record whose title and description are terms, both named after its base key.
class TitledRecord : public engine::Referable {
 public:
  TitledRecord() = default;
  TitledRecord(const TitledRecord&) = default;
  TitledRecord& operator=(const TitledRecord&) = default;
  virtual ~TitledRecord() = default;

  virtual std::string BaseLocID() const = 0;
  std::string TitleKey() const;
  std::string DescKey() const;
  std::string GetLocalizedTitle(const engine::Terms& terms) const;
  std::string GetLocalizedDesc(const engine::Terms& terms) const;
};

}  // namespace game
