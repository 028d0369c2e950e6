#pragma once

#include <ostream>

#include "balance/trial/Trial.hpp"

namespace balance {

// In Markdown, as docs/balance.md holds it.
void WriteReport(const Trial& trial, std::ostream& out);

}  // namespace balance
