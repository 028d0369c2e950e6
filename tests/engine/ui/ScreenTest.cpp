#include <gtest/gtest.h>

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
    const auto& first = std::get<TrianglesDraw>(list.commands.front().what);
    EXPECT_EQ(static_cast<bool>(first.picture), hides) << backdrop;
    image.Owner().Destroy();
  }
}

}  // namespace
}  // namespace engine
