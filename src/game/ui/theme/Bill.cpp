#include "game/ui/theme/Bill.hpp"

#include <algorithm>

#include "core/Strings.hpp"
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

engine::Text& AddBillTotal(Ui bill, std::string_view caption, float top) {
  const Ui row = bill.Group("Total", place::TopEdge(top + 8, billTotalHeight - 8));
  row.Group("Total Rule", place::TopEdge(-8, 8)).Add<DoubleRule>(palette::ink);
  return WriteBillRow(row, caption, type::button, type::title.In(palette::blood));
}

}  // namespace

Bill::Bill(engine::Object& owner, const Captions& captions) : Component(owner) {
  float top = 0;
  for (const std::string_view& caption : captions) {
    if (caption.empty()) {
      lines.push_back(nullptr);
    } else if (&caption == &captions.back()) {
      lines.push_back(&AddBillTotal(owner, caption, top));
    } else {
      lines.push_back(&AddBillItem(owner, caption, top, top > 0));
      top += billRowHeight;
    }
  }
}

core::Vec2 Bill::PageSize(const Captions& captions) {
  const auto items = std::ssize(captions) - std::ranges::count(captions, "") - 1;
  return emptyBillPage + core::Vec2(0, static_cast<float>(items) * billRowHeight + billTotalHeight);
}

void Bill::Set(std::string_view figures) {
  const auto written = core::Split(figures, '\n');
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (lines[line] != nullptr) {
      lines[line]->Set(line < written.size() ? written[line] : "");
    }
  }
}

}  // namespace game
