#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/shared/Variable.hpp"

namespace game {

// The figures a bill is made of, as the rules know them. How each is written is for the dialog to say.
namespace bill {

struct Money {
  float amount;
};

// A share from 0 to 1.
struct Share {
  float share;
};

struct Factor {
  float factor;
};

struct Count {
  int count;
};

// How much a count has changed by, with its sign even when it is none.
struct Change {
  int change;
};

// Units of product, as a laboratory makes them. `gained` marks what a purchase brings.
struct Production {
  float units;
  bool gained = false;
};

using Piece = std::variant<std::string, Money, Share, Factor, Count, Change, Production>;

}  // namespace bill

// What an action comes to, line by line as its dialog shows it, and the total that moves the money. The
// action itself settles the same invoice that its dialog showed, so the two cannot disagree.
struct Invoice {
  struct Line {
    std::string_view caption;  // A term. A line without one is left blank.
    std::vector<bill::Piece> figure;
  };

  std::vector<Line> items;
  std::optional<float> total;  // None when the action cannot be had at any price.
  bool refund = false;         // Whether the total is paid to the player rather than by them.

  std::string_view TotalCaption() const { return refund ? "BILL_REFUND" : "BILL_TO_PAY"; }

  float MoneyMoved() const { return !total ? 0 : refund ? *total : -*total; }

  void Settle(engine::FloatVariable& money) const { money.Add(MoneyMoved()); }
};

}  // namespace game
