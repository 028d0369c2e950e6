/*
 * Sets captions and figures out in rows, either from fixed captions and a text of figures or from
 * an invoice. Lay builds the rows, and one index then means the same line in the captions, the
 * texts and the stars. Set and Show write the figures into those rows; Show lays them anew first
 * if the invoice's captions differ from those laid.
 */
#include "game/ui/theme/Bill.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/Strings.hpp"
#include "game/state/Figures.hpp"
#include "game/ui/theme/HalfStars.hpp"
#include "game/ui/theme/Shapes.hpp"

namespace game {
namespace {

constexpr float billRowHeight = 64;
constexpr float billTotalHeight = 104;
constexpr float billFigureWidth = 340;
constexpr core::Vec2 emptyBillPage{920, 320};

engine::Text& WriteBillRow(Ui row, std::string_view caption, const Type& captionType,
                           const Type& figureType) {
  row.Term(caption, place::Fill(0, 0, billFigureWidth, 0), captionType.In(palette::ink));
  return row.Label(place::RightEdge(0, billFigureWidth), figureType.RightAligned());
}

engine::Text& AddBillItem(Ui bill, std::string_view caption, float top, bool ruled) {
  const Ui row = bill.Group("Item", place::TopEdge(top, billRowHeight));
  if (ruled) {
    row.Line(place::TopEdge(0, 2), palette::rule.WithAlpha(0.55F));
  }
  return WriteBillRow(row, caption, type::line, type::strong.In(palette::ink));
}

// The double rule takes the first 8 of the total's height and the row the other 96, so the rule
// sits above the row's own top.
engine::Text& AddBillTotal(Ui bill, std::string_view caption, float top) {
  const Ui row = bill.Group("Total", place::TopEdge(top + 8, billTotalHeight - 8));
  row.Group("Total Rule", place::TopEdge(-8, 8)).Add<DoubleRule>(palette::ink);
  return WriteBillRow(row, caption, type::button, type::title.In(palette::blood));
}

// The total's caption is last even when there are no items, so the result is never empty and a
// bill without rows is laid at its first Show.
Bill::Captions CaptionsOf(const Invoice& invoice) {
  Bill::Captions captions;
  for (const Invoice::Line& line : invoice.items) {
    captions.push_back(line.caption);
  }
  captions.push_back(invoice.TotalCaption());
  return captions;
}

// Only a figure that is a single piece of production becomes stars; beside other pieces,
// production adds no text.
const bill::Production* ProductionIn(const Invoice::Line& line) {
  return line.figure.size() == 1 ? std::get_if<bill::Production>(&line.figure.front()) : nullptr;
}

// Has one overload for each kind of piece, as std::visit needs. A change keeps its sign, so 2 is
// written "+2".
struct PieceText {
  const Figures& figures;

  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(bill::Money money) const { return figures.Money(money.amount); }
  std::string operator()(bill::Share share) const { return figures.Percent(share.share); }
  std::string operator()(bill::Factor factor) const { return figures.Factor(factor.factor); }
  std::string operator()(bill::Count count) const { return fmt::format("{}", count.count); }
  std::string operator()(bill::Change change) const { return fmt::format("{:+}", change.change); }
  std::string operator()(bill::Production /*drawn as stars*/) const { return {}; }
};

std::string FigureText(const std::vector<bill::Piece>& figure, const Figures& figures) {
  std::string text;
  for (const bill::Piece& piece : figure) {
    text += std::visit(PieceText{figures}, piece);
  }
  return text;
}

}  // namespace

Bill::Bill(engine::Object& owner, const Captions& captions) : Component(owner) {
  Lay(captions);
}

// Empty captions take no room, and the last caption is the total, not an item. Four captions with
// one empty leave 2 items: 320 + 2 * 64 + 104 = 552 high.
core::Vec2 Bill::PageSize(const Captions& captions) {
  const auto items = std::ssize(captions) - std::ranges::count(captions, "") - 1;
  return emptyBillPage + core::Vec2(0, static_cast<float>(items) * billRowHeight + billTotalHeight);
}

// A line with an empty caption still uses up its line of the text, which keeps later figures
// beside their captions. Rows beyond the end of the text are cleared.
void Bill::Set(std::string_view figures) {
  const auto written = core::Split(figures, '\n');
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (lines[line] != nullptr) {
      lines[line]->Set(line < written.size() ? written[line] : "");
    }
  }
}

void Bill::Show(const Invoice& invoice) {
  const Figures figures(Owner().Tree().services.Get<engine::Terms>());
  if (Captions shown = CaptionsOf(invoice); shown != captions) {
    // Only a bill that was given a page may meet new captions here. Lay must come first, since the
    // size is taken from the captions it stores.
    Lay(shown);
    page->placement.size = PageSize(captions);
  }
  for (std::size_t line = 0; line < invoice.items.size(); ++line) {
    if (lines[line] == nullptr) {
      continue;
    }
    lines[line]->Set(FigureText(invoice.items[line].figure, figures));
    if (const bill::Production* production = ProductionIn(invoice.items[line])) {
      FillHalfStars(StarsAt(line, *production), production->units);
    }
  }
  lines.back()->Set(invoice.total ? figures.Money(*invoice.total) : "");
}

// The captions are kept as views for later comparison, so their text must outlive the bill.
void Bill::Lay(const Captions& laid) {
  for (const auto& child : Owner().Children()) {
    child->Destroy();
  }
  captions = laid;
  lines.clear();
  // The old stars went with their rows, so their pointers are dropped and StarsAt makes new ones
  // when needed.
  stars.assign(captions.size(), nullptr);
  float top = 0;
  for (std::size_t line = 0; line < captions.size(); ++line) {
    if (captions[line].empty()) {
      // A null keeps the place of a line without a row, so the indices still match.
      lines.push_back(nullptr);
    } else if (line + 1 == captions.size()) {
      lines.push_back(&AddBillTotal(Owner(), captions[line], top));
    } else {
      // The first row shown is at 0 and gets no rule; each later item has one to part it from the
      // row above.
      lines.push_back(&AddBillItem(Owner(), captions[line], top, top > 0));
      top += billRowHeight;
    }
  }
}

// A row of half stars in place of the line's figure, in the colour of what a purchase brings when it does.
engine::Object& Bill::StarsAt(std::size_t line, const bill::Production& production) {
  // Made at the first need, inside the line's own row, and used again until the next Lay.
  if (stars[line] == nullptr) {
    stars[line] =
        &*AddHalfStars(*lines[line]->Owner().Parent(), production.gained ? "To Stars" : "From Stars",
                       place::Right(0, 0, 250, 48), production.gained ? palette::blood : palette::ink);
  }
  return *stars[line];
}

}  // namespace game
