#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Files.hpp"

namespace tools {

// The translation keys that the game asks for.
struct KeyUses {
  // A key that must exist. A record also says what its English must be.
  struct Need {
    std::string file;
    std::optional<std::string> english;
  };

  std::multimap<std::string, Need> needed;
  std::set<std::string> quoted;  // Everything in the code or the assets that is written like a key.

  bool Includes(const std::string& key) const;
};

// From the loaded records, and from the text of the assets and the code.
KeyUses FindKeyUses(const core::Path& assets, const core::Path& sources);

}  // namespace tools
