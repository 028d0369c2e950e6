/*
 * Checks which graphics a screen draws and in what order. The first test lays a full-screen
 * picture over a plain fill and looks at the first draw command to learn whether the fill was left
 * out. The second gives objects mixed layers and compares the order of the screen's items with a
 * stable sort.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/ui/Screen.hpp"
#include "support/TestScene.hpp"

namespace engine {
namespace {

TEST(Screen, LeavesOutOnlyWhatABackdropWhollyHides) {
  const struct {
    const char* backdrop;
    void (*change)(Image& image);
    bool hides;
  } cases[] = {
      {"whole", [](Image&) {}, true},
      {"tinted clear", [](Image& image) { image.color.a = 0.9F; }, false},
      {"fading", [](Image& image) { image.Owner().Add<CanvasGroup>().alpha = 0.9F; }, false},
      {"moved", [](Image& image) { image.Owner().placement.position.x = 1; }, false},
      {"letterboxed", [](Image& image) { image.fit = Image::Fit::Contain; }, false},
      {"cut out", [](Image& image) { image.picture = game::Ui(image.Owner()).LoadPicture("Pictures/logo"); },
       false},
  };
  tests::TestScene scene;
  scene.Root().Group("Behind").Add<Fill>(Color{});
  for (const auto& [backdrop, change, hides] : cases) {
    Image& image = scene.Root().Illustration(scene.Root().LoadPicture("Pictures/menu"));
    change(image);
    DrawList list;
    scene.Runtime().Draw(list);
    // The fill has no picture, so a first command with one means that the fill was not drawn.
    const auto& first = std::get<TrianglesDraw>(list.commands.front().what);
    EXPECT_EQ(static_cast<bool>(first.picture), hides) << backdrop;
    // Clears the way for the next row, whose backdrop must be the only one over the fill.
    image.Owner().Destroy();
  }
}

// Few layers are counted into order, and a wide spread of them is sorted; either way a layer keeps the order
// of the tree.
TEST(Screen, PutsHigherLayersInFrontAndKeepsTheOrderOfTheTreeWithinALayer) {
  const std::vector<std::vector<int>> cases{{3, 1, 3, 0, 1, 0}, {0, 500, -20, 500, 0}, {7}};
  for (const std::vector<int>& layers : cases) {
    tests::TestScene scene;
    for (std::size_t i = 0; i < layers.size(); ++i) {
      Object& object = scene.Root()->AddChild(std::to_string(i));
      object.Add<Canvas>(layers[i]);
      object.Add<Fill>(Color{});
    }
    std::vector<std::size_t> expected(layers.size());
    std::iota(expected.begin(), expected.end(), 0);
    // For the first case this gives 3, 5, 1, 4, 0, 2: layer 0 comes first, and equal layers stay
    // in the order they were added.
    std::ranges::stable_sort(expected, {}, [&](std::size_t i) { return layers[i]; });

    std::vector<std::size_t> drawn;
    const Screen screen(scene.Top());
    for (const Screen::Item& item : screen.Items()) {
      // Leaves out graphics that do not sit directly under the root. Those added here are named by
      // their index, which stoul needs.
      if (item.graphic->Owner().Parent() == &*scene.Root()) {
        drawn.push_back(std::stoul(item.graphic->Owner().name));
      }
    }
    EXPECT_EQ(drawn, expected) << layers.size() << " layers";
  }
}

}  // namespace
}  // namespace engine
