#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

// The text of a region's field, or of its laboratory's, named as "Andes.control" or
// "West Coast.laboratory.routes"; nothing when the name is no region's. A region without a laboratory
// fails for the laboratory's fields.
std::optional<std::string> WorldFieldText(std::string_view name);

// The names that WorldFieldText knows, for the help.
std::string WorldFieldNames();

}  // namespace playtest
